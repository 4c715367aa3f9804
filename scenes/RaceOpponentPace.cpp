/*
 * Looks up the player's current bus each physics step and sets this opponent's speed limit
 * relative to it.
 */
#include "scenes/RaceOpponentPace.h"

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/OpponentDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "race/gearshiftgameplay.h"
#include "shell/SaveKeys.h"

namespace bl {

void RaceOpponentPace::everyPhysicsStep() {
    const auto& race = gearshiftgameplay::gsgp;
    auto* driver = gameObject().getComponent<OpponentDriver>();
    // With an empty `s` there would be no entry to index.
    if (!race || !driver || s.empty()) return;
    const int bus = engine().prefs().getInt(SaveKeys::kCurrentBus);
    if (!CheckedAccess::contains(race->bus.size(), bus)) return;
    const auto* player =
        race->bus[static_cast<std::size_t>(bus)]->getComponent<VehicleController>();
    if (!player) return;
    // Drawn only after the checks above, so a skipped step takes nothing from the seeded sequence.
    const int pick = engine().random().range(0, static_cast<int>(s.size()));
    // A maximum of 180 with the entry -70 gives 110.
    driver->speedLimit = player->maxspeed + static_cast<float>(s[static_cast<std::size_t>(pick)]);
}

}  // namespace bl
