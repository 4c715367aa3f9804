/*
 * Parses KEY=VALUE words into ad settings and checks the bounds of the delays. apply() edits a
 * copy word by word, with applyOne() picking the parser for the key; the parsers throw on bad
 * text, and apply() turns that into the returned message. The copy replaces the settings after the
 * last word has passed, so a refused text leaves them as they were. check() covers delays set
 * directly in code, which skip the parsers.
 */
#include "platform/ads/AdSettings.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace bl {

namespace {

// The library's parse errors only name the function: say what was wrong instead.
template <class T, class Parse>
T parseWith(const std::string& s, Parse parse, const char* what) {
    std::size_t used = 0;
    T v{};
    try {
        v = parse(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The count of characters read must cover the whole text, so "12ab" fails with 2 of 4. A throw
    // from the parser, overflow included, sets the count to 0 and ends in the same message.
    if (s.empty() || used != s.size()) throw std::invalid_argument(std::string(what) + ": " + s);
    return v;
}

long parseWhole(const std::string& s) {
    const long v = parseWith<long>(
        s, [](const std::string& t, std::size_t* n) { return std::stol(t, n); },
        "not a whole number");
    if (v < 0) throw std::invalid_argument("not a whole number: " + s);
    return v;
}

// Whole milliseconds up to the bound; any count of digits gives the bound's message, never an
// overflow.
AdSettings::Ms parseDelay(const std::string& key, const std::string& s) {
    const bool digits =
        !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) throw std::invalid_argument(key + ": not a whole number of milliseconds: " + s);
    // Leading zeros go first so that length can stand for magnitude: "0005" becomes "5", and "000"
    // keeps its last digit as "0".
    const std::string value = s.substr(std::min(s.find_first_not_of('0'), s.size() - 1));
    const std::string max = std::to_string(AdSettings::kMaxDelay.count());
    // At equal length, text order is number order: "86400001" is refused and "86400000" passes.
    // The stoll() below therefore can't overflow.
    if (value.size() > max.size() || (value.size() == max.size() && value > max))
        throw std::invalid_argument(key + ": at most " + max + " ms (one day), got " + s);
    return AdSettings::Ms(std::stoll(value));
}

std::uint32_t parseSeed(const std::string& s) {
    const long v = parseWhole(s);
    if (v > static_cast<long>(UINT32_MAX))
        throw std::invalid_argument("seed: at most " + std::to_string(UINT32_MAX) + ", got " + s);
    return static_cast<std::uint32_t>(v);
}

double parseRate(const std::string& s) {
    const double v = parseWith<double>(
        s, [](const std::string& t, std::size_t* n) { return std::stod(t, n); },
        "not a rate from 0 to 1");
    // Written as a negated range so that NaN, which stod() accepts, is refused too.
    if (!(v >= 0.0 && v <= 1.0)) throw std::invalid_argument("not a rate from 0 to 1: " + s);
    return v;
}

// The result replaces the earlier set: "none" or an empty value clears it, and a repeated kind
// counts once.
std::set<AdKind> parseKinds(const std::string& s) {
    std::set<AdKind> kinds;
    if (s == "none") return kinds;
    std::istringstream in(s);
    for (std::string name; std::getline(in, name, ',');) {
        const auto kind = adKindFromName(name);
        if (!kind) throw std::invalid_argument("unknown ad kind: " + name);
        kinds.insert(*kind);
    }
    return kinds;
}

void applyOne(AdSettings& s, const std::string& key, const std::string& value) {
    if (key == "latency")
        s.latency = parseDelay(key, value);
    else if (key == "fill")
        s.fillRate = parseRate(value);
    else if (key == "seed")
        s.seed = parseSeed(value);
    else if (key == "auto-close")
        s.autoClose = parseDelay(key, value);
    else if (key == "fail-load")
        s.failLoad = parseKinds(value);
    else if (key == "fail-show")
        s.failShow = parseKinds(value);
    else
        throw std::invalid_argument("unknown ad setting: " + key);
}

}  // namespace

std::string AdSettings::apply(const std::string& text) {
    AdSettings next = *this;
    std::istringstream in(text);
    try {
        for (std::string word; in >> word;) {
            const auto eq = word.find('=');
            if (eq == std::string::npos) return "expected KEY=VALUE, got " + word;
            // The first '=' splits the word. A key given twice takes its last value, but a bad
            // earlier value still refuses the whole text.
            applyOne(next, word.substr(0, eq), word.substr(eq + 1));
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    *this = next;
    return "";
}

std::string AdSettings::check() const {
    for (const auto& [key, delay] : {std::pair{"latency", latency}, {"auto-close", autoClose}}) {
        if (delay.count() < 0 || delay > kMaxDelay)
            return std::string(key) + ": at most " + std::to_string(kMaxDelay.count()) +
                   " ms (one day) and not negative, got " + std::to_string(delay.count());
    }
    return "";
}

}  // namespace bl
