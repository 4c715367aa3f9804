#include "scenes/RouteZones.h"

#include <string>

#include "platform/core/GameObject.h"
#include "route/mode3trigger.h"
#include "route/parkingtrigger.h"
#include "scenes/levels/LevelBuildContext.h"
#include "scenes/levels/ZoneBehaviours.h"

namespace bl {

void RouteZones::add(ZoneBehaviours& registry) {
    registry.add("parkingtrigger",
                 [](GameObject& zone, const nlohmann::json& fields, LevelBuildContext& level) {
                     auto& p = zone.addComponent<parkingtrigger>();
                     if (fields.contains("barrier"))
                         p.barrier = level.object(fields.at("barrier").get<std::string>());
                 });
    registry.add("mode3trigger", [](GameObject& zone, const nlohmann::json&, LevelBuildContext&) {
        zone.addComponent<mode3trigger>();
    });
}

}  // namespace bl
