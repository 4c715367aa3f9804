#include "scenes/RouteZones.h"

#include "route/level1trigger.h"
#include "scenes/HouseDoor.h"
#include "scenes/StopMarkers.h"
#include "scenes/levels/LevelBuildContext.h"
#include "scenes/levels/ZoneBehaviours.h"

namespace bl {

void RouteZones::install(Engine& engine) {
    ZoneBehaviours::install(engine).add(
        "level1trigger",
        [](GameObject& zone, const nlohmann::json& fields, LevelBuildContext& level) {
            StopMarkers::dress(zone);
            auto& stop = zone.addComponent<level1trigger>();
            if (fields.contains("door")) {
                stop.door = level.object(fields.at("door").get<std::string>());
                if (stop.door) HouseDoor::build(*stop.door);
            }
        });
}

}  // namespace bl
