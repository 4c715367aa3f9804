/*
 * Begins with a dependency check on the first frame. Its result either ends in a logged error or
 * leads to keeping the default analytics app and registering two messaging handlers that only
 * write to the log. The handler ids are kept so that destruction can remove them, and 0 stands for
 * a handler that was not registered.
 */
#include "monetization/MessagingSetup.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/messaging/Messaging.h"

namespace bl {

void MessagingSetup::onFirstFrame() {
    engine().service<Analytics>().checkAndFixDependencies(
        *this, [this](DependencyStatus status) { dependenciesChecked(status); });
}

void MessagingSetup::dependenciesChecked(DependencyStatus status) {
    Analytics& analytics = engine().service<Analytics>();
    if (status != DependencyStatus::Available) {
        engine().log().error("Could not resolve all analytics dependencies: " +
                             std::string(dependencyStatusName(status)));
        return;
    }
    app = analytics.defaultApp();
    Messaging& messaging = engine().service<Messaging>();
    // Both handlers hold this by reference, so the log must outlive their registration.
    Log& log = engine().log();
    // The token is a credential: only that one arrived is written.
    tokenHandler_ = messaging.addTokenReceivedHandler(
        *this, [&log](const std::string&) { log.info("Received Registration Token: "); });
    messageHandler_ = messaging.addMessageReceivedHandler(*this, [&log](const RemoteMessage& m) {
        log.info("Received a new message from: " + m.from);
    });
}

void MessagingSetup::onDestroy() {
    // The service may be gone before this object is; then there is nothing left to remove from.
    if (!engine().hasService<Messaging>()) return;
    Messaging& messaging = engine().service<Messaging>();
    if (tokenHandler_) messaging.removeTokenReceivedHandler(tokenHandler_);
    if (messageHandler_) messaging.removeMessageReceivedHandler(messageHandler_);
}

}  // namespace bl
