#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace bl {

// A part of a composed key: an integer (not bool, not a character type) or a string.
template <class T>
concept PrefKeyPart = std::convertible_to<const T&, std::string_view> ||
    (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
     !std::same_as<T, signed char> && !std::same_as<T, unsigned char> &&
     !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
     !std::same_as<T, char32_t>);

// The one way save keys are built, so that "bus" + 2 is "bus2" everywhere.
class PrefKey {
  public:
    // Integers in decimal without leading zeros (negatives keep their minus sign), strings as is:
    // compose("bus", 2) == "bus2", compose("texture", 1, 3) == "texture13".
    template <PrefKeyPart... Parts>
    static std::string compose(const Parts&... parts) {
        std::string key;
        (append(key, parts), ...);
        return key;
    }

  private:
    static void append(std::string& key, std::string_view text) { key.append(text); }

    template <std::integral T>
    static void append(std::string& key, T number) {
        char digits[24];  // enough for any 64-bit value with its sign
        const auto result = std::to_chars(digits, digits + sizeof digits, number);
        key.append(digits, result.ptr);
    }
};

}  // namespace bl
