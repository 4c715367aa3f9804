/*
 * Wraps one value of a parsed JSON document together with its JSON pointer, so that a failed check
 * can say where it happened. Reading goes down from the top through member(), object() and list(),
 * which extend the pointer, and ends in methods such as asNumber() that check the type. A failed
 * check ends in fail(), which throws LevelFileError and does not return. A wrapper holds only the
 * address of its value, so the parsed document must outlive it.
 */
#include "scenes/levels/LevelJson.h"

#include <cmath>
#include <cstdio>

#include "scenes/levels/LevelFileError.h"

namespace bl {

namespace {

// Escapes a key for a JSON pointer, where "/" separates the steps and "~" starts an escape:
// "a/b~c" becomes "a~1b~0c". Working character by character keeps the "~" of an escape just
// written from being escaped again.
std::string escapeKey(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

LevelJson::LevelJson(const nlohmann::json& value, std::string pointer)
    : value_(&value), pointer_(std::move(pointer)) {
    // An empty pointer means the top of the file. Values further down have a "/" in their pointer
    // and may be of any type here.
    if (!value_->is_object() && pointer_.empty()) fail("expected an object at the top");
}

// Also false for a value that is not an object, so on a list or a number the accessors report a
// missing field.
bool LevelJson::has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

// Fails on the first key not in `keys`, with the pointer at that key, so a misspelt optional field
// is an error instead of being ignored.
void LevelJson::only(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, ignored] : value_->items()) {
        bool known = false;
        for (std::string_view k : keys) known = known || k == key;
        if (known) continue;
        std::string expected;
        for (std::string_view k : keys) expected += (expected.empty() ? "" : ", ") + std::string(k);
        LevelJson(ignored, childPointer(key))
            .fail("unknown field (expected one of " + expected + ")");
    }
}

LevelJson LevelJson::member(std::string_view key) const {
    // This wrapper carries the parent's value; only its pointer counts, which names the place
    // where the field should stand. Other accessors do the same first, to say what kind of value
    // they expect.
    if (!has(key)) LevelJson(*value_, childPointer(key)).fail("missing field");
    return LevelJson(value_->at(std::string(key)), childPointer(key));
}

LevelJson LevelJson::object(std::string_view key) const {
    if (!has(key)) LevelJson(*value_, childPointer(key)).fail("missing field (expected an object)");
    LevelJson v = member(key);
    if (!v.value().is_object()) v.fail("expected an object, not " + describe(v.value()));
    return v;
}

std::vector<LevelJson> LevelJson::list(std::string_view key) const {
    if (!has(key)) LevelJson(*value_, childPointer(key)).fail("missing field (expected a list)");
    return member(key).items();
}

std::vector<LevelJson> LevelJson::items() const {
    if (!value_->is_array()) fail("expected a list, not " + describe(*value_));
    std::vector<LevelJson> out;
    for (std::size_t i = 0; i < value_->size(); ++i)
        out.emplace_back((*value_)[i], pointer_ + "/" + std::to_string(i));
    return out;
}

float LevelJson::asNumber() const {
    if (!value_->is_number()) fail("expected a number, not " + describe(*value_));
    const double d = value_->get<double>();
    // Tested as a double, before narrowing to float; 1000000 itself still passes.
    if (!std::isfinite(d) || std::fabs(d) > 1e6) fail("expected a number within +-1000000");
    return static_cast<float>(d);
}

float LevelJson::number(std::string_view key) const {
    if (!has(key)) LevelJson(*value_, childPointer(key)).fail("missing field (expected a number)");
    return member(key).asNumber();
}

float LevelJson::number(std::string_view key, float fallback) const {
    return has(key) ? member(key).asNumber() : fallback;
}

int LevelJson::integer(std::string_view key) const {
    if (!has(key))
        LevelJson(*value_, childPointer(key)).fail("missing field (expected a whole number)");
    const LevelJson v = member(key);
    // The JSON library keeps 3.0 as a floating-point number, so it fails here while 3 passes.
    if (!v.value().is_number_integer() || std::llabs(v.value().get<long long>()) > 1000000)
        v.fail("expected a whole number, not " + describe(v.value()));
    return v.value().get<int>();
}

int LevelJson::integer(std::string_view key, int fallback) const {
    return has(key) ? integer(key) : fallback;
}

std::string LevelJson::asText() const {
    if (!value_->is_string()) fail("expected a text, not " + describe(*value_));
    return value_->get<std::string>();
}

std::string LevelJson::text(std::string_view key) const {
    if (!has(key)) LevelJson(*value_, childPointer(key)).fail("missing field (expected a text)");
    return member(key).asText();
}

std::string LevelJson::text(std::string_view key, const std::string& fallback) const {
    return has(key) ? member(key).asText() : fallback;
}

// The fallback is for a missing field only; a value of the wrong type, null included, still fails.
bool LevelJson::flag(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    const LevelJson v = member(key);
    if (!v.value().is_boolean()) v.fail("expected true or false, not " + describe(v.value()));
    return v.value().get<bool>();
}

std::vector<float> LevelJson::numbers(std::size_t count) const {
    const std::string expected = "expected a list of " + std::to_string(count) + " numbers";
    if (!value_->is_array() || value_->size() != count)
        fail(expected + ", not " + describe(*value_));
    std::vector<float> out;
    // items() gives each entry its own pointer, so a bad number is reported at its index, such as
    // /spawn/position/1.
    for (const LevelJson& item : items()) out.push_back(item.asNumber());
    return out;
}

glm::vec3 LevelJson::vec3(std::string_view key) const {
    if (!has(key))
        LevelJson(*value_, childPointer(key)).fail("missing field (expected [x, y, z] in metres)");
    const auto n = member(key).numbers(3);
    return {n[0], n[1], n[2]};
}

glm::vec3 LevelJson::vec3(std::string_view key, const glm::vec3& fallback) const {
    return has(key) ? vec3(key) : fallback;
}

glm::vec2 LevelJson::vec2(std::string_view key) const {
    if (!has(key)) LevelJson(*value_, childPointer(key)).fail("missing field (expected [x, z])");
    const auto n = member(key).numbers(2);
    return {n[0], n[1]};
}

// Reads "#rrggbb", in either letter case, into channels from 0 to 1: "#ff8000" holds 255, 128 and
// 0, giving 1, about 0.502 and 0. A value that is not a string fails the length test, so one
// message covers both cases.
glm::vec3 LevelJson::asColor() const {
    const std::string s = value_->is_string() ? value_->get<std::string>() : std::string();
    bool ok = s.size() == 7 && s[0] == '#';
    for (std::size_t i = 1; ok && i < 7; ++i) ok = hexDigit(s[i]) >= 0;
    if (!ok) fail("expected a colour \"#rrggbb\", not " + describe(*value_));
    auto channel = [&](std::size_t at) {
        return static_cast<float>(hexDigit(s[at]) * 16 + hexDigit(s[at + 1])) / 255.0f;
    };
    return {channel(1), channel(3), channel(5)};
}

glm::vec3 LevelJson::color(std::string_view key) const {
    if (!has(key))
        LevelJson(*value_, childPointer(key)).fail("missing field (expected \"#rrggbb\")");
    return member(key).asColor();
}

void LevelJson::fail(const std::string& what) const {
    throw LevelFileError(pointer_, what);
}

std::string LevelJson::describe(const nlohmann::json& value) {
    std::string dumped = value.dump();
    // A long value is cut to 21 characters plus the dots, 24 in all; a text's quotes count too.
    if (dumped.size() > 24) dumped = dumped.substr(0, 21) + "...";
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return "the text " + dumped;
        case nlohmann::json::value_t::array:
            return "a list " + dumped;
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::boolean:
            return dumped;
        case nlohmann::json::value_t::null:
            return "null";
        default:
            return dumped;
    }
}

// %g gives up to six significant digits without trailing zeros: 0.5 is "0.5" and 500 is "500".
std::string LevelJson::shown(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string LevelJson::childPointer(std::string_view key) const {
    return pointer_ + "/" + escapeKey(key);
}

}  // namespace bl
