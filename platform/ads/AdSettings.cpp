#include "platform/ads/AdSettings.h"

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

double parseRate(const std::string& s) {
    const double v = parseWith<double>(
        s, [](const std::string& t, std::size_t* n) { return std::stod(t, n); },
        "not a rate from 0 to 1");
    if (!(v >= 0.0 && v <= 1.0)) throw std::invalid_argument("not a rate from 0 to 1: " + s);
    return v;
}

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
        s.latency = AdSettings::Ms(parseWhole(value));
    else if (key == "fill")
        s.fillRate = parseRate(value);
    else if (key == "seed")
        s.seed = static_cast<std::uint32_t>(parseWhole(value));
    else if (key == "auto-close")
        s.autoClose = AdSettings::Ms(parseWhole(value));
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
            applyOne(next, word.substr(0, eq), word.substr(eq + 1));
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    *this = next;
    return "";
}

}  // namespace bl
