#pragma once

#include <string>
#include <vector>

#include "scenes/UiKit.h"

namespace bl {

class Scene;
class gearshiftgameplay;

// The race's display on the 1920x1080 canvases, wired into the race manager: "RCCCanvas" with
// the driving controls (`controlbutton`; its gas button is `RACEBUTTON`), the gearbox, the speed
// readout and the nitro button; "Canvas" with the progress bars (`parentprogress`, `sliderA` the
// opponent, `sliderB` the player, each with its bus icon), the leader labels, the start and
// destination pictures of every level, the objective lines, pause, and the panels the race ends
// on ("adspanel", "racecomplete", "racefailed"); "CineCanvas" with the introduction's overlay
// and its cut-scene button; "LoadingCanvas" on top.
class RaceHud {
  public:
    struct Titles {
        std::vector<std::string> start, destination;  // per race level
    };

    // The overlay that shows with the introduction, for `cineitems`.
    static GameObject& build(Scene& scene, gearshiftgameplay& race, const Titles& titles);
    static std::vector<UiKit::BannerSlot> banners();
};

}  // namespace bl
