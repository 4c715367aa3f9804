/*
 * Converts text with std::from_chars, which ignores the locale, and throws std::invalid_argument
 * unless the whole text was used. integer() and real32() narrow the wider results of whole() and
 * real(), and cast only once the value is known to fit.
 */
#include "app/NumberArgument.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace bl {

std::string NumberArgument::quoted(std::string_view text) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + std::string at -O3.
    std::string out(1, '\'');
    out.append(text);
    out += '\'';
    return out;
}

long long NumberArgument::whole(std::string_view text, long long min, long long max) {
    long long value = 0;
    // from_chars takes a leading minus but neither a plus nor leading spaces, so "+5" is refused
    // here.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool consumed = !text.empty() && end == text.data() + text.size();
    // Tested before the range, so "12x" is called no whole number. On overflow from_chars still
    // consumes the digits, which lets an overlong number reach the range message.
    if (ec == std::errc::invalid_argument || !consumed)
        throw std::invalid_argument(quoted(text) + " is not a whole number");
    if (ec == std::errc::result_out_of_range || value < min || value > max)
        throw std::invalid_argument(quoted(text) + " is out of range (" + std::to_string(min) +
                                    " to " + std::to_string(max) + ")");
    return value;
}

int NumberArgument::integer(std::string_view text) {
    using limits = std::numeric_limits<int>;
    return static_cast<int>(whole(text, limits::min(), limits::max()));
}

double NumberArgument::real(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::invalid_argument || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument(quoted(text) + " is not a number");
    if (ec == std::errc::result_out_of_range)
        throw std::invalid_argument(quoted(text) + " is out of range");
    // from_chars reads "inf" and "nan" without an error, so they need a test of their own.
    if (!std::isfinite(value))
        throw std::invalid_argument(quoted(text) + " is not a finite number");
    return value;
}

float NumberArgument::real32(std::string_view text) {
    const double value = real(text);
    // Converting a double beyond the float range is undefined behaviour, so 1e39 has to be stopped
    // before the cast.
    if (std::abs(value) > std::numeric_limits<float>::max())
        throw std::invalid_argument(quoted(text) + " is out of the range of a float");
    return static_cast<float>(value);
}

}  // namespace bl
