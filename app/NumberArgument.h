#pragma once

#include <string>
#include <string_view>

namespace bl {

// Numbers typed into automation scripts and flags. The whole text must be one number within the
// range, else std::invalid_argument says what is wrong with it: nothing is truncated, wrapped or
// converted out of range.
class NumberArgument {
  public:
    // A whole number from `min` to `max`.
    static long long whole(std::string_view text, long long min, long long max);
    // A whole number in the range of a saved int.
    static int integer(std::string_view text);
    // A finite number.
    static double real(std::string_view text);
    // A finite number that a float holds without overflow.
    static float real32(std::string_view text);

  private:
    static std::string quoted(std::string_view text);
};

}  // namespace bl
