/*
 * Sets the cull distances once, on the first frame, with layer numbers as indexes; an object
 * without a camera is left alone.
 */
#include "level/layercamera.h"

#include "platform/core/GameObject.h"

namespace bl {

Camera::LayerDistances layercamera::distances() {
    Camera::LayerDistances d{};  // 0: the camera's far distance
    d[10] = 300.0f;
    d[11] = 200.0f;
    d[12] = 500.0f;
    d[13] = 600.0f;
    return d;
}

void layercamera::onFirstFrame() {
    if (Camera* camera = gameObject().getComponent<Camera>())
        camera->setLayerCullDistances(distances());
}

}  // namespace bl
