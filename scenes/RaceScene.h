#pragma once

namespace bl {

class Scene;

// Scene 7, the gear-shift race: the race manager `gearshiftgameplay` with every field wired, the
// saved race level ("selectlevelmode3") built from its file on the circuit, the player buses and
// the opponents, the race display, the race camera (wheel view) and the introduction's camera.
class RaceScene {
  public:
    static constexpr int kCineCameraDepth = 3;  // over the race camera while the intro flies

    static void build(Scene& scene);
};

}  // namespace bl
