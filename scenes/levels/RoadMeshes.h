#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "scenes/levels/RoadData.h"

namespace bl {

// The drawn road from its centre polylines: the asphalt as quads between the edges at each
// point (widths per point, mitred at bends), kerbs along both edges and a dashed centre line.
// Kerbs and dashes stop where another road crosses, so junctions stay open.
class RoadMeshes {
  public:
    enum class Part { Asphalt, Kerbs, CentreLine };
    static constexpr float kKerbWidth = 0.35f;
    static constexpr float kKerbHeight = 0.12f;
    static constexpr float kDash = 3.0f;
    static constexpr float kGap = 3.0f;
    static constexpr float kLineWidth = 0.18f;

    // Draws the first `drawn` of `roads`; all of `roads` are the ones that meet (for the
    // junction gaps). A part with nothing to draw is a mesh without triangles.
    static std::shared_ptr<Mesh> build(Part part, const std::vector<RoadData>& roads,
                                       std::size_t drawn, const std::string& name);
    // How high the asphalt of road `index` lies, so crossing roads do not flicker.
    static float lift(std::size_t index);
};

}  // namespace bl
