/*
 * Counts the distinct colours of a pixel buffer and writes it out as a PNG.
 */
#include "platform/render/Bitmap.h"

#include <stb/stb_image_write.h>

#include <unordered_set>

namespace bl {

int Bitmap::distinctColors(int limit) const {
    std::unordered_set<std::uint32_t> seen;
    // Testing i + 3 leaves an incomplete last pixel unread.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        seen.insert(static_cast<std::uint32_t>(rgba[i]) | rgba[i + 1] << 8 | rgba[i + 2] << 16 |
                    static_cast<std::uint32_t>(rgba[i + 3]) << 24);
        // Stopping at the limit bounds the set's size on a colourful frame.
        if (static_cast<int>(seen.size()) >= limit) break;
    }
    return static_cast<int>(seen.size());
}

bool Bitmap::savePng(const std::string& path) const {
    if (empty()) return false;
    // The stride of width * 4 means rows are tightly packed, without padding.
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace bl
