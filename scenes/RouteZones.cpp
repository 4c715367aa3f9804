/*
 * Ties zone names used in level files to functions that furnish a zone. install() just registers
 * them; each function gets the zone object, its fields from the file and the level being built,
 * and adds the matching components.
 */
#include "scenes/RouteZones.h"

#include <string>

#include "platform/core/GameObject.h"
#include "route/level1trigger.h"
#include "route/mode3trigger.h"
#include "route/parkingtrigger.h"
#include "scenes/FuelPump.h"
#include "scenes/HouseDoor.h"
#include "scenes/StopMarkers.h"
#include "scenes/WashBrushes.h"
#include "scenes/levels/LevelBuildContext.h"
#include "scenes/levels/ZoneBehaviours.h"

namespace bl {

void RouteZones::install(Engine& engine) {
    ZoneBehaviours& registry = ZoneBehaviours::install(engine);
    registry.add("level1trigger",
                 [](GameObject& zone, const nlohmann::json& fields, LevelBuildContext& level) {
                     StopMarkers::dress(zone);
                     WashBrushes::build(zone);
                     FuelPump::build(zone);
                     auto& stop = zone.addComponent<level1trigger>();
                     // The field is optional, but its value must be a string, or get() throws. A
                     // name that yields no object leaves the door empty and no HouseDoor is built.
                     if (fields.contains("door")) {
                         stop.door = level.object(fields.at("door").get<std::string>());
                         if (stop.door) HouseDoor::build(*stop.door);
                     }
                 });
    registry.add("parkingtrigger",
                 [](GameObject& zone, const nlohmann::json& fields, LevelBuildContext& level) {
                     auto& p = zone.addComponent<parkingtrigger>();
                     if (fields.contains("barrier"))
                         p.barrier = level.object(fields.at("barrier").get<std::string>());
                 });
    // Takes no fields, so the other two arguments go unnamed.
    registry.add("mode3trigger", [](GameObject& zone, const nlohmann::json&, LevelBuildContext&) {
        zone.addComponent<mode3trigger>();
    });
}

}  // namespace bl
