/*
 * Builds the geometry of each bus model out of boxes and cylinders sized from its BusDesign, with
 * the left side at negative x, the door on the right and the front towards +Z. BusMeshes::of looks
 * every mesh up in the process-wide cache under a name and passes the function that builds it.
 * Those functions share the span and mirrored helpers and start a new sub-mesh wherever the
 * material changes, so the order of their calls decides which material each piece gets.
 */
#include "scenes/BusMeshes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/core/AssetCache.h"
#include "platform/render/MeshBuilder.h"
#include "scenes/BusDesign.h"

namespace bl {

namespace {

// A box between two corners, optionally rounded.
void span(MeshBuilder& mb, const glm::vec3& lo, const glm::vec3& hi, float radius = 0.0f) {
    // The builder wants a centre and a size, so `lo` must be the smaller corner on every axis, or
    // the size turns negative.
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), (lo + hi) * 0.5f);
    if (radius > 0.0f)
        mb.roundedBox(hi - lo, radius, 3, at);
    else
        mb.box(hi - lo, at);
}

// Both sides: a box given for the left side (x < 0) and its mirror image.
void mirrored(MeshBuilder& mb, const glm::vec3& lo, const glm::vec3& hi) {
    span(mb, lo, hi);
    // Negating x swaps the two ends, so they trade places to keep the smaller first: -1.2..-1.0
    // becomes 1.0..1.2.
    span(mb, {-hi.x, lo.y, lo.z}, {-lo.x, hi.y, hi.z});
}

// True when the range z0..z1 overlaps the door opening, widened by 5 cm at both ends.
bool inDoor(const BusDesign& d, float z0, float z1) {
    return z1 > d.doorRearZ() - 0.05f && z0 < d.doorFrontZ() + 0.05f;
}

// Stacks solid layers below, between and above the window bands and leaves the bands themselves
// open for pillars and glass. With a single band the middle loop adds nothing.
void paintShell(MeshBuilder& mb, const BusDesign& d) {
    const float hw = d.halfWidth(), zr = d.rearZ(), zf = d.cabinFrontZ();
    span(mb, {-hw, d.floorY, zr}, {hw, d.lowerBand().bottom, zf}, 0.12f);
    for (int b = 1; b < d.bandCount; ++b)
        span(mb, {-hw, d.bands[b - 1].top, zr}, {hw, d.bands[b].bottom, zf}, 0.05f);
    span(mb, {-hw, d.upperBand().top, zr}, {hw, d.height, zf}, 0.22f);
    if (d.noseLength > 0.0f)
        span(mb, {-hw + 0.06f, d.floorY, zf - 0.1f}, {hw - 0.06f, d.noseTop, d.frontZ()}, 0.2f);
    if (d.roofPod.x > 0.0f) {
        // The pod sinks 2 cm into the roof so no gap shows: one 0.3 high reaches from height -
        // 0.02 to height + 0.28.
        const glm::vec3 c{0.0f, d.height + d.roofPod.y * 0.5f - 0.02f, d.roofPodZ};
        span(mb, c - d.roofPod * 0.5f, c + d.roofPod * 0.5f, 0.08f);
    }
}

// Rear wall, corner posts and window posts of every band; the door opening stays clear.
void pillars(MeshBuilder& mb, const BusDesign& d) {
    const float hw = d.halfWidth(), zr = d.rearZ(), zf = d.cabinFrontZ();
    for (int b = 0; b < d.bandCount; ++b) {
        const float y0 = d.bands[b].bottom, y1 = d.bands[b].top;
        span(mb, {-hw, y0, zr}, {hw, y1, zr + 0.12f});
        mirrored(mb, {-hw, y0, zf - 0.16f}, {-hw + 0.16f, y1, zf});
        // Stopping 0.4 short of the front keeps the last post clear of the corner post, which
        // fills the final 0.16. The pitch must be positive for the loop to end.
        for (float z = zr + 0.12f + d.pillarPitch; z < zf - 0.4f; z += d.pillarPitch) {
            span(mb, {-hw, y0, z - 0.07f}, {-hw + 0.1f, y1, z + 0.07f});
            // Only the lowest band holds the door, so upper bands keep all their right-hand posts.
            if (b > 0 || !inDoor(d, z - 0.07f, z + 0.07f))
                span(mb, {hw - 0.1f, y0, z - 0.07f}, {hw, y1, z + 0.07f});
        }
    }
    const float y0 = d.lowerBand().bottom, y1 = d.lowerBand().top;
    // A fixed post closes the band behind the door. windowsMesh ends its rear right pane at this
    // post's back face, so change both together.
    span(mb, {hw - 0.12f, y0, d.doorRearZ() - 0.12f}, {hw, y1, d.doorRearZ()});
}

void accentStripe(MeshBuilder& mb, const BusDesign& d) {
    // Standing 1 cm outside the paint keeps the two surfaces from flickering through each other.
    // Wheel arches (0.012) and rubbing strip (0.015) stand out further for the same reason.
    const float hw = d.halfWidth() + 0.01f;
    // Round the bonnet only when the stripe stays clear of its rounded top edge.
    const float front = d.stripeTop < d.noseTop - 0.25f ? d.frontZ() : d.cabinFrontZ();
    span(mb, {-hw, d.stripeBottom, d.rearZ() - 0.01f}, {hw, d.stripeTop, front + 0.01f});
}

void chrome(MeshBuilder& mb, const BusDesign& d) {
    const float hw = d.halfWidth() + 0.03f, y = d.floorY - 0.02f;
    span(mb, {-hw, y, d.frontZ() - 0.05f}, {hw, y + 0.26f, d.frontZ() + 0.1f}, 0.05f);
    span(mb, {-hw, y, d.rearZ() - 0.1f}, {hw, y + 0.26f, d.rearZ() + 0.05f}, 0.05f);
    if (d.noseLength > 0.0f) {
        const float gw = d.halfWidth() * 0.45f;
        span(mb, {-gw, d.floorY + 0.3f, d.frontZ() - 0.02f},
             {gw, d.noseTop - 0.12f, d.frontZ() + 0.03f});
    }
}

// Mirrors, wheel arches, a rubbing strip and the wipers.
void trim(MeshBuilder& mb, const BusDesign& d) {
    const float hw = d.halfWidth(), zf = d.cabinFrontZ();
    const float my = d.lowerBand().bottom + 0.2f;
    mirrored(mb, {-hw - 0.3f, my + 0.25f, zf + 0.05f}, {-hw, my + 0.29f, zf + 0.09f});
    // The housing encloses the outer 2 cm of the arm above, which joins the two.
    mirrored(mb, {-hw - 0.36f, my, zf + 0.02f}, {-hw - 0.28f, my + 0.42f, zf + 0.2f});
    for (int a = 0; a < d.axleCount; ++a) {
        const float z = d.axles[a], r = d.wheelRadius;
        // Wheels stand on y = 0, so their top is at 2r. With r = 0.5 the arch ends at 1.12 and is
        // 1.2 long.
        mirrored(mb, {-hw - 0.012f, d.floorY, z - 1.2f * r},
                 {-hw - 0.002f, 2.0f * r + 0.12f, z + 1.2f * r});
    }
    mirrored(mb, {-hw - 0.015f, d.floorY + 0.02f, d.rearZ() + 0.3f},
             {-hw + 0.01f, d.floorY + 0.12f, zf - 0.3f});
    const float wy = d.lowerBand().bottom + 0.04f;
    for (float x : {-0.55f, 0.45f})
        span(mb, {x * hw - 0.45f, wy, zf + 0.0f}, {x * hw + 0.45f, wy + 0.05f, zf + 0.04f});
}

// Paint, accent, chrome, trim: BusPrefabs::fill lists the materials in this order. The pillars
// belong to the paint, so they come before the first newSubMesh.
std::shared_ptr<Mesh> bodyMesh(const BusDesign& d) {
    MeshBuilder mb;
    paintShell(mb, d);
    pillars(mb, d);
    mb.newSubMesh();
    accentStripe(mb, d);
    mb.newSubMesh();
    chrome(mb, d);
    mb.newSubMesh();
    trim(mb, d);
    return mb.build("body");
}

std::shared_ptr<Mesh> doorMesh(const BusDesign& d) {
    // The prefab hangs the door 0.03 above the floor line, so taking off 0.05 leaves 0.02 free
    // below the top of the band.
    const float h = d.lowerBand().top - d.floorY - 0.05f, w = d.doorWidth;
    MeshBuilder mb;
    span(mb, {-0.02f, 0.0f, -w}, {0.02f, h * 0.38f, 0.0f});
    span(mb, {-0.02f, h - 0.1f, -w}, {0.02f, h, 0.0f});
    span(mb, {-0.02f, 0.0f, -w}, {0.02f, h, -w + 0.08f});
    span(mb, {-0.02f, 0.0f, -0.08f}, {0.02f, h, 0.0f});
    span(mb, {-0.02f, 0.0f, -w * 0.5f - 0.03f}, {0.02f, h, -w * 0.5f + 0.03f});
    mb.newSubMesh();
    // The pane is 1 cm thick against 4 cm for the frame, so the frame and centre bar stand out on
    // both faces.
    span(mb, {-0.005f, h * 0.38f, -w + 0.08f}, {0.005f, h - 0.1f, -0.08f});
    return mb.build("Door");
}

std::shared_ptr<Mesh> windowsMesh(const BusDesign& d) {
    const float hw = d.halfWidth(), zr = d.rearZ(), zf = d.cabinFrontZ();
    MeshBuilder mb;
    for (int b = 0; b < d.bandCount; ++b) {
        const float y0 = d.bands[b].bottom + 0.02f, y1 = d.bands[b].top - 0.02f;
        // One pane runs the whole side. The posts are deeper than the glass and cut through it,
        // which divides it into windows.
        span(mb, {-hw + 0.02f, y0, zr + 0.12f}, {-hw + 0.05f, y1, zf - 0.16f});
        if (b == 0) {
            span(mb, {hw - 0.05f, y0, zr + 0.12f}, {hw - 0.02f, y1, d.doorRearZ() - 0.12f});
            // Without room between door and corner post this box would have a negative length.
            if (zf - 0.16f > d.doorFrontZ())
                span(mb, {hw - 0.05f, y0, d.doorFrontZ()}, {hw - 0.02f, y1, zf - 0.16f});
        } else {
            span(mb, {hw - 0.05f, y0, zr + 0.12f}, {hw - 0.02f, y1, zf - 0.16f});
        }
        span(mb, {-hw + 0.16f, y0, zf - 0.05f}, {hw - 0.16f, y1, zf - 0.02f});
    }
    const WindowBand& top = d.upperBand();
    // The rear wall is solid, so this pane lies on its outer face instead of filling an opening.
    span(mb, {-hw + 0.3f, top.bottom + 0.12f, zr - 0.02f}, {hw - 0.3f, top.top - 0.08f, zr});
    return mb.build("windows");
}

std::shared_ptr<Mesh> wheelMesh(const BusDesign& d) {
    const float r = d.wheelRadius;
    // Cylinders stand along Y, so a quarter turn about Z lays them along the axle.
    const glm::mat4 axleX = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
    MeshBuilder mb;
    mb.cylinder(r, 0.3f, 20, axleX);
    mb.newSubMesh();
    // Each inner disc is wider than the one around it (0.3, 0.32, 0.36), so rim and hub show on
    // both faces of the tyre.
    mb.cylinder(r * 0.64f, 0.32f, 20, axleX);
    mb.newSubMesh();
    mb.cylinder(r * 0.16f, 0.36f, 10, axleX);
    return mb.build("wheel");
}

std::shared_ptr<Mesh> lightsMesh(const BusDesign& d) {
    const float hw = d.halfWidth(), zf = d.frontZ() + 0.01f, zr = d.rearZ() - 0.01f;
    const float headY = d.noseLength > 0.0f ? d.noseTop - 0.38f : d.floorY + 0.5f;
    MeshBuilder mb;
    mirrored(mb, {-hw + 0.14f, headY, zf - 0.04f}, {-hw + 0.56f, headY + 0.2f, zf + 0.02f});
    mb.newSubMesh();
    mirrored(mb, {-hw + 0.04f, d.floorY + 0.55f, zr - 0.02f},
             {-hw + 0.26f, d.floorY + 0.98f, zr + 0.04f});
    mb.newSubMesh();
    mirrored(mb, {-hw + 0.02f, headY + 0.03f, zf - 0.04f},
             {-hw + 0.13f, headY + 0.17f, zf + 0.02f});
    if (d.destinationSign) {
        // The sign is centred between the lower windows and whatever is above them, the next band
        // or the roof. It shares the amber sub-mesh and so glows.
        const float above = d.bandCount > 1 ? d.bands[1].bottom : d.height;
        const float y = (d.lowerBand().top + above) * 0.5f;
        span(mb, {-hw + 0.35f, y - 0.13f, d.cabinFrontZ() - 0.02f},
             {hw - 0.35f, y + 0.13f, d.cabinFrontZ() + 0.03f});
    }
    return mb.build("lights");
}

// `cushion` is the centre of the seat cushion. The backrest is on its -Z side, so the seat faces
// forward.
void seatAt(MeshBuilder& mb, const glm::vec3& cushion, float width) {
    span(mb, cushion + glm::vec3(-width * 0.5f, -0.05f, -0.22f),
         cushion + glm::vec3(width * 0.5f, 0.05f, 0.22f));
    span(mb, cushion + glm::vec3(-width * 0.5f, 0.05f, -0.28f),
         cushion + glm::vec3(width * 0.5f, 0.65f, -0.2f));
}

std::shared_ptr<Mesh> interiorMesh(const BusDesign& d) {
    const float hw = d.halfWidth() - 0.08f, zr = d.rearZ() + 0.12f, zf = d.cabinFrontZ();
    std::vector<float> floors{d.cabinFloorY()};
    if (d.bandCount > 1) floors.push_back(d.lowerBand().top + 0.05f);
    MeshBuilder mb;
    for (float y : floors) span(mb, {-hw, y - 0.08f, zr}, {hw, y, zf - 0.1f});
    const float dash = d.lowerBand().bottom;
    span(mb, {-hw, dash - 0.35f, zf - 0.45f}, {hw, dash + 0.04f, zf - 0.1f});
    mb.newSubMesh();
    for (std::size_t f = 0; f < floors.size(); ++f) {
        // The lower deck stops 2.2 short of the front to leave room for the driver's seat and
        // dashboard; the upper deck needs only 0.8.
        const float last = f == 0 ? zf - 2.2f : zf - 0.8f;
        // With zr = -5 and zf = 5 the lower deck gets rows from -4.45 to 2.35, nine in all.
        for (float z = zr + 0.55f; z < last; z += 0.85f)
            for (float x : {-hw + 0.5f, hw - 0.5f}) seatAt(mb, {x, floors[f] + 0.45f, z}, 0.85f);
    }
    seatAt(mb, {-d.halfWidth() + 0.65f, d.cabinFloorY() + 0.5f, zf - 1.25f}, 0.55f);
    return mb.build("interior");
}

std::shared_ptr<Mesh> steeringMesh() {
    MeshBuilder mb;
    mb.cylinder(0.22f, 0.04f, 24);
    mb.newSubMesh();
    // The column starts at the underside of the 4 cm disc and hangs down from it.
    span(mb, {-0.03f, -0.42f, -0.03f}, {0.03f, -0.02f, 0.03f});
    return mb.build("steering");
}

std::shared_ptr<Mesh> flagMesh() {
    constexpr float kPole = 0.6f;
    MeshBuilder mb;
    // The cloth trails towards -Z and starts 1 cm clear of the pole.
    span(mb, {-0.01f, kPole - 0.36f, -0.58f}, {0.01f, kPole, -0.03f});
    mb.newSubMesh();
    mb.cylinder(0.02f, kPole, 8, glm::translate(glm::mat4(1.0f), {0.0f, kPole * 0.5f, 0.0f}));
    return mb.build("flag");
}

}  // namespace

BusMeshes BusMeshes::of(int index) {
    const BusDesign& d = BusDesign::of(index);
    const std::string bus = "bus" + std::to_string(index) + "_";
    AssetCache<Mesh>& cache = AssetCache<Mesh>::shared();
    const auto made = [&](const char* part, auto make) {
        // Keys look like "bus2_door". A changed design under the same key would still get the
        // cached mesh.
        return cache.get(bus + part, [&] { return make(d); });
    };
    // The values fill the struct by position and share one type, so a swapped pair would compile
    // and show the wrong mesh.
    return {made("body", bodyMesh), made("door", doorMesh), made("windows", windowsMesh),
            made("wheel", wheelMesh), made("lights", lightsMesh), made("interior", interiorMesh),
            // The same for every bus.
            cache.get("bus_steering", steeringMesh), cache.get("bus_flag", flagMesh)};
}

}  // namespace bl
