/*
 * Sets the minimap up once from saved values: the mode, and in the route mode the level, choose
 * the map profile, and the saved bus index chooses the transform to follow. Everything is reached
 * through `destroyme::dm`, which must be set before the first frame runs here.
 */
#include "level/MinimapSetup.h"

#include "level/destroyme.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/minimap/MinimapNavigation.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

constexpr int kRouteMode = 0, kParkingMode = 1, kSchoolMode = 2;
constexpr int kRouteMap = 0, kAlternativeMap = 1, kSchoolMap = 2;

int routeProfile(int level) {
    switch (level) {
        case 2:
        case 7:
        case 8:
            return kAlternativeMap;
        default:
            return kRouteMap;  // 0, 1, 3 to 6, 9, and any other number keeps entry 0
    }
}

}  // namespace

int MinimapSetup::profileFor(int mode, int level) {
    if (mode == kSchoolMode) return kSchoolMap;
    if (mode == kRouteMode) return routeProfile(level);
    // Parking and any other mode use their own number as the entry, so mode 3 gives profile 3.
    return mode;
}

void MinimapSetup::onFirstFrame() {
    destroyme& dm = *destroyme::dm;
    MinimapNavigation& nav = *navigation;
    const PrefStore& prefs = engine().prefs();
    const int mode = prefs.getInt(SaveKeys::kMode);
    nav.mapProfile = CheckedAccess::at(dm.profile, mode, "minimap profiles");
    nav.playerTransform =
        CheckedAccess::at(dm.bus, prefs.getInt(SaveKeys::kCurrentBus), "player buses");
    // Parking keeps the profile set above, entry 1; no saved level is read for it.
    if (mode == kParkingMode) {
        dm.map->setActive(false);
        return;
    }
    const int level = mode == kRouteMode ? prefs.getInt(SaveKeys::selectedLevel(kRouteMode)) : 0;
    nav.mapProfile = CheckedAccess::at(dm.profile, profileFor(mode, level), "minimap profiles");
}

}  // namespace bl
