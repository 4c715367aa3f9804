/*
 * Handles UTF-8 by code point. A strict decoder and a control-character filter feed printable(),
 * and appendUpTo() walks printable()'s output, so its loop meets only well-formed sequences.
 * length() and popBack() look only at continuation bytes and do not validate, so they are exact
 * only for well-formed text.
 */
#include "platform/input/Utf8Text.h"

#include <cstdint>

namespace bl {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed sequence at `s[i]`, or 0 when it is broken.
std::size_t sequence(std::string_view s, std::size_t i, std::uint32_t& cp) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    // A sequence that would run past the end counts as broken, so the loop below stays inside `s`.
    if (n == 0 || i + n > s.size()) return 0;
    // The lead byte's payload is its low 7 - n bits: for n = 3 the mask is 0x0F, so 0xE2 gives 2.
    cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if (!continuation(d)) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (0xC0 0x80 decodes to 0, below 0x80), surrogates and values past the
    // Unicode range.
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool control(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace

std::size_t Utf8Text::length(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += !continuation(static_cast<unsigned char>(c));
    return n;
}

void Utf8Text::popBack(std::string& utf8) {
    while (!utf8.empty()) {
        const auto c = static_cast<unsigned char>(utf8.back());
        utf8.pop_back();
        if (!continuation(c)) return;
    }
}

std::string Utf8Text::printable(std::string_view typed) {
    std::string out;
    for (std::size_t i = 0; i < typed.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = sequence(typed, i, cp);
        if (n == 0) {
            // Skips a single byte, so a good sequence right after a broken lead byte is still
            // found.
            ++i;
            continue;
        }
        if (!control(cp)) out.append(typed.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t Utf8Text::appendUpTo(std::string& text, std::string_view typed, std::size_t limit) {
    const std::string clean = printable(typed);
    std::size_t have = length(text), refused = 0;
    for (std::size_t i = 0; i < clean.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = sequence(clean, i, cp);
        if (have < limit) {
            text.append(clean, i, n);
            ++have;
        } else {
            ++refused;
        }
        i += n;
    }
    return refused;
}

}  // namespace bl
