#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class Image;

// Marks the profile tab whose page is open: its button takes the accent colour.
class ProfileTabs : public Behaviour {
  public:
    std::vector<Ref<Image>> tabs;
    std::vector<Ref<GameObject>> pages;
    glm::vec4 open{1.0f}, closed{1.0f};

    void everyFrame() override;
};

}  // namespace bl
