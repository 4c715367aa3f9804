/*
 * Turns preference keys and types into text for log lines. A list of keys passes each entry
 * through the single-key formatter, so both look alike.
 */
#include "platform/prefs/PrefLogText.h"

#include <algorithm>

namespace bl {

std::string PrefLogText::key(std::string_view key) {
    constexpr std::size_t kMaxShown = 80;
    std::string out = "\"";
    for (const char c : key.substr(0, kMaxShown)) {
        // Where char is signed, bytes from 0x80 up would be negative and index kHex out of bounds.
        // A newline, 0x0a, becomes \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\' && c != '"') {
            out += c;
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        }
    }
    // The limit counts bytes before escaping, so 80 escaped bytes take 320 characters.
    if (key.size() > kMaxShown) out += "...";
    return out + "\"";
}

std::string PrefLogText::keys(const std::vector<std::string>& keys) {
    constexpr std::size_t kMaxListed = 20;
    std::vector<std::string_view> seen;
    std::string out;
    for (const std::string& k : keys) {
        if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
        seen.push_back(k);
        if (seen.size() <= kMaxListed) out += (out.empty() ? "" : ", ") + key(k);
    }
    // Repeats don't count: 23 distinct keys show 20, then "and 3 more".
    if (seen.size() > kMaxListed)
        out += " and " + std::to_string(seen.size() - kMaxListed) + " more";
    return out;
}

const char* PrefLogText::type(PrefStore::Type type) {
    switch (type) {
        case PrefStore::Type::Int:
            return "an int";
        case PrefStore::Type::Float:
            return "a float";
        case PrefStore::Type::String:
            return "a string";
        default:
            return "nothing";
    }
}

}  // namespace bl
