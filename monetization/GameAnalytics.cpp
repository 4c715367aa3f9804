/*
 * Forwards a bare event name, without parameters, to the engine's analytics service.
 */
#include "monetization/GameAnalytics.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"

namespace bl {

void GameAnalytics::send(Engine& engine, const std::string& name) {
    engine.service<Analytics>().logEvent(name);
}

}  // namespace bl
