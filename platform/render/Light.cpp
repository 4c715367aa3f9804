/*
 * Keeps the light in the render system's list while it is active; the destructor covers one
 * destroyed without being deactivated first.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace bl {

Light::~Light() {
    if (system_) system_->lights().remove(this);
}

void Light::onActivate() {
    system_ = engine().system<RenderSystem>();
    if (system_) system_->lights().add(this);
}

void Light::onDeactivate() {
    if (system_) system_->lights().remove(this);
    system_ = nullptr;
}

}  // namespace bl
