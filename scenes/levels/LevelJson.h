#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// One value of a level file with its JSON pointer. Every read says what it expected, and a
// value that is missing or of another type raises a LevelFileError at that pointer.
class LevelJson {
  public:
    LevelJson(const nlohmann::json& value, std::string pointer);

    const nlohmann::json& value() const { return *value_; }
    const std::string& pointer() const { return pointer_; }
    bool has(std::string_view key) const;
    // Refuses any key not in `keys`, so a misspelt field is an error, never silently ignored.
    void only(std::initializer_list<std::string_view> keys) const;

    LevelJson object(std::string_view key) const;
    std::vector<LevelJson> list(std::string_view key) const;
    std::vector<LevelJson> items() const;
    float number(std::string_view key) const;
    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key) const;
    int integer(std::string_view key, int fallback) const;
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, const std::string& fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    glm::vec3 vec3(std::string_view key) const;
    glm::vec3 vec3(std::string_view key, const glm::vec3& fallback) const;
    glm::vec2 vec2(std::string_view key) const;
    // "#rrggbb".
    glm::vec3 color(std::string_view key) const;

    // The value itself as that kind.
    float asNumber() const;
    std::string asText() const;
    glm::vec3 asColor() const;

    LevelJson member(std::string_view key) const;
    [[noreturn]] void fail(const std::string& what) const;

    static std::string describe(const nlohmann::json& value);
    static std::string shown(float value);

  private:
    std::string childPointer(std::string_view key) const;
    std::vector<float> numbers(std::size_t count) const;

    const nlohmann::json* value_;
    std::string pointer_;
};

}  // namespace bl
