#pragma once

#include <functional>
#include <string>

#include "platform/core/EngineSystem.h"
#include "scenes/levels/AmbientData.h"

namespace bl {

class Engine;
class GameObject;

// Where a file's ambient actors are made. The scene that plays levels registers how (its
// scripts and prefabs live above this library); a scene without one builds places without
// their life. A builder that fails is one error line naming the file; the rest stays built.
class AmbientBuilder : public EngineSystem {
  public:
    using Build = std::function<void(const AmbientData& ambient, GameObject& root)>;

    static AmbientBuilder& install(Engine& engine);
    void set(Build build) { build_ = std::move(build); }

    // Under `root`, the object "Ambient"; nothing when the section is empty.
    static void build(const AmbientData& ambient, GameObject& root, Engine& engine,
                      const std::string& file);

  private:
    Build build_;
};

}  // namespace bl
