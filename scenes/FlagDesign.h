#pragma once

#include <array>
#include <glm/glm.hpp>

namespace bl {

// How a procedural flag is laid out: its pattern and up to three colours (field first).
struct FlagDesign {
    enum class Pattern {
        Stripes,          // three horizontal bands
        Columns,          // three vertical bands
        Cross,            // an off-centre cross of colour 1, edged in colour 2
        Saltire,          // a diagonal cross of colour 1 on the field
        Star,             // a five-pointed star of colour 1 in the middle, over a band of colour 2
        StarsAndStripes,  // a canton of colour 2 with stars of colour 1, bands of 0 and 1
    };

    Pattern pattern = Pattern::Stripes;
    std::array<glm::vec3, 3> colours{};

    // The colour at a point of the flag, in 0..1 from the hoist's top.
    glm::vec3 colourAt(glm::vec2 uv) const;
};

}  // namespace bl
