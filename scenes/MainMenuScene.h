#pragma once

namespace bl {

class Scene;

// Build index 1: the menu pages over the 3D garage, wired to the menu script.
class MainMenuScene {
  public:
    static constexpr int kRouteLevels = 10;
    static constexpr int kParkingLevels = 8;
    static constexpr int kSchoolLevels = 6;
    static constexpr int kRaceLevels = 6;
    static constexpr const char* kStorePage = "https://busline.example.org/store";

    static void build(Scene& scene);
};

}  // namespace bl
