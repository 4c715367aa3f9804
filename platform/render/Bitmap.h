#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bl {

// RGBA8 pixels read back from a frame, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
    // Number of distinct colours, counted up to `limit`; a blank frame has one.
    int distinctColors(int limit = 64) const;
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    bool savePng(const std::string& path) const;
};

}  // namespace bl
