#pragma once

#include <array>
#include <glm/glm.hpp>

namespace bl {

// A horizontal band of side windows, in metres above the ground.
struct WindowBand {
    float bottom;
    float top;
};

// The measurements and colours one bus model is built from. The bus stands on y = 0, faces +Z,
// is centred on x = 0 and z = 0; the door is on the right (+X) behind the windscreen and the
// driver sits on the left.
struct BusDesign {
    static constexpr int kMaxBands = 2;
    static constexpr int kMaxAxles = 3;

    const char* displayName;
    float length;
    float width;
    float height;      // roof, without roof fittings
    float floorY;      // underside of the body
    float noseLength;  // bonnet ahead of the windscreen; 0 for a flat front
    float noseTop;
    std::array<WindowBand, kMaxBands> bands;
    int bandCount;
    float pillarPitch;
    float doorWidth;
    std::array<float, kMaxAxles> axles;  // z of each axle, front first
    int axleCount;
    float wheelRadius;
    glm::vec3 roofPod;  // air-conditioning box on the roof; zero size for none
    float roofPodZ;
    glm::vec3 paint;
    glm::vec3 accent;
    float stripeBottom;
    float stripeTop;
    std::array<glm::vec3, 3> flag;
    glm::vec3 seats;
    bool destinationSign;

    // Checked: an index outside 0..4 raises an error.
    static const BusDesign& of(int index);

    float halfWidth() const { return width * 0.5f; }
    float rearZ() const { return -length * 0.5f; }
    float frontZ() const { return length * 0.5f; }
    // The windscreen plane: the front, or the back of the bonnet.
    float cabinFrontZ() const { return frontZ() - noseLength; }
    const WindowBand& lowerBand() const { return bands[0]; }
    const WindowBand& upperBand() const { return bands[bandCount - 1]; }
    float doorFrontZ() const { return cabinFrontZ() - 0.2f; }
    float doorRearZ() const { return doorFrontZ() - doorWidth; }
    float cabinFloorY() const;
    int wheelCount() const { return axleCount * 2; }
    // Wheel centre in bus coordinates: pairs per axle, left wheel first.
    glm::vec3 wheelAt(int wheel) const;
    glm::vec3 steeringAt() const;
    float steeringTilt() const { return -35.0f; }  // degrees about X, the rim facing the driver
    glm::vec3 flagAt() const;
};

}  // namespace bl
