#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bl {

// Typed text as UTF-8: counted and cut by code point, never inside one, and cleaned of what a
// name must not hold (control characters, broken sequences).
class Utf8Text {
  public:
    static std::size_t length(std::string_view utf8);
    // Drops the last code point; nothing when empty.
    static void popBack(std::string& utf8);
    // The printable code points of `typed`, in order; broken bytes and controls dropped.
    static std::string printable(std::string_view typed);
    // Appends code points of `typed` while `text` holds fewer than `limit`; returns how many
    // did not fit.
    static std::size_t appendUpTo(std::string& text, std::string_view typed, std::size_t limit);
};

}  // namespace bl
