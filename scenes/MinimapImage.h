#pragma once

#include <memory>
#include <string>

namespace bl {

class Texture;
struct EnvironmentData;

// A drawn map of an environment for a map-image profile: the ground, its city blocks and its
// roads seen from above, north at the top, over the ground's own bounds. Made once per name.
class MinimapImage {
  public:
    static constexpr int kSize = 256;

    static std::shared_ptr<Texture> of(const EnvironmentData& env, const std::string& name);
};

}  // namespace bl
