/*
 * Checks at compile time which types may be part of a preference key, and at run time what text a
 * list of parts gives. Parts are joined with no separator, so a caller who needs one passes it as
 * a part of its own, as in "texture", 10, "_", 0.
 */
#include "platform/prefs/PrefKey.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace bl {
namespace {

// Only integers and strings compose keys; bool and characters would be ambiguous.
static_assert(PrefKeyPart<int> && PrefKeyPart<unsigned long long> && PrefKeyPart<short>);
// char[4] is the type of a literal with three characters, so literals are accepted as arrays too.
static_assert(PrefKeyPart<std::string> && PrefKeyPart<std::string_view> &&
              PrefKeyPart<const char*> && PrefKeyPart<char[4]>);
static_assert(!PrefKeyPart<bool> && !PrefKeyPart<char> && !PrefKeyPart<unsigned char> &&
              !PrefKeyPart<char8_t> && !PrefKeyPart<double>);

TEST(PrefKey, ComposesIntegersInDecimalAndStringsAsTheyAre) {
    const std::string name = "texture";
    // The row with a NUL shows that strings are joined by length: three bytes and the digit give
    // four.
    const struct {
        std::string composed;
        std::string expected;
    } cases[] = {
        {PrefKey::compose("bus", 2), "bus2"},
        {PrefKey::compose("texture", 1, 3), "texture13"},
        {PrefKey::compose(name, 10, "_", 0), "texture10_0"},
        {PrefKey::compose("level", -7), "level-7"},
        {PrefKey::compose("min", INT_MIN), "min-2147483648"},
        {PrefKey::compose("u", UINT64_MAX), "u18446744073709551615"},
        {PrefKey::compose("i", INT64_MIN), "i-9223372036854775808"},
        {PrefKey::compose(std::string_view("sv"), static_cast<short>(-0)), "sv0"},
        {PrefKey::compose(4, 2), "42"},
        {PrefKey::compose(std::string("a\0b", 3), 1), std::string("a\0b1", 4)},
        {PrefKey::compose(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.composed, c.expected);
}

}  // namespace
}  // namespace bl
