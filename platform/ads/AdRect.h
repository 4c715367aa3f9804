#pragma once

namespace bl {

// Screen points, origin top-left.
struct AdRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const AdRect&) const = default;
};

}  // namespace bl
