/*
 * Pins down which texts the number parsers accept and the exact message for those they refuse. A
 * helper turns the thrown exception into a string, so that good and bad input share one table with
 * "" for success. Whole numbers are tried against a given range and at the edges of an int, real
 * numbers for finiteness and for the narrower range of a float.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/NumberArgument.h"

namespace bl::test {
namespace {

// The message of what `parse` throws, or "" when it returns.
template <class Parse>
std::string failure(Parse parse) {
    // Only invalid_argument is turned into text; any other exception escapes and fails the test.
    try {
        parse();
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

TEST(NumberArgumentTest, WholeNumbersWithinTheirRangeOnly) {
    struct Case {
        std::string text;
        long long value;
        std::string why;  // "" when the text is taken
    };
    // The number 9223372036854775808 is one more than a long long holds, yet it must be reported
    // as out of range, not as malformed. A plus sign, a trailing space, hex and exponents are
    // refused.
    const std::vector<Case> cases{
        {"0", 0, ""},
        {"-7", -7, ""},
        {"100", 100, ""},
        {"101", 0, "'101' is out of range (-100 to 100)"},
        {"-101", 0, "'-101' is out of range (-100 to 100)"},
        {"9223372036854775808", 0, "'9223372036854775808' is out of range (-100 to 100)"},
        {"", 0, "'' is not a whole number"},
        {"+5", 0, "'+5' is not a whole number"},
        {"5 ", 0, "'5 ' is not a whole number"},
        {"0x10", 0, "'0x10' is not a whole number"},
        {"1e2", 0, "'1e2' is not a whole number"},
    };
    for (const auto& c : cases) {
        // Starts at 0 and stays there when the parser throws, which is why the refused cases list
        // 0.
        long long value = 0;
        EXPECT_EQ(failure([&] { value = NumberArgument::whole(c.text, -100, 100); }), c.why)
            << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(NumberArgument::integer("-2147483648"), -2147483648LL);
    EXPECT_NE(failure([] { NumberArgument::integer("2147483648"); }), "");
}

TEST(NumberArgumentTest, RealNumbersAreFiniteAndFitWhereTheyGo) {
    struct Case {
        std::string text;
        double value;
        std::string why;
    };
    // 1e400 is a well-formed number but beyond a double, whose largest value is about 1.8e308, so
    // its message differs from that for "infinity".
    const std::vector<Case> cases{
        {"2.5", 2.5, ""},
        {"-0.25", -0.25, ""},
        {"1e10", 1e10, ""},
        {"nan", 0, "'nan' is not a finite number"},
        {"-inf", 0, "'-inf' is not a finite number"},
        {"infinity", 0, "'infinity' is not a finite number"},
        {"1e400", 0, "'1e400' is out of range"},
        {"2.5s", 0, "'2.5s' is not a number"},
        {"", 0, "'' is not a number"},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(failure([&] { value = NumberArgument::real(c.text); }), c.why) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // A float reaches about 3.4028e38: 3.4e38 still fits, while -1e39 is a fine double but too
    // large here.
    EXPECT_FLOAT_EQ(NumberArgument::real32("3.4e38"), 3.4e38f);
    EXPECT_EQ(failure([] { NumberArgument::real32("-1e39"); }),
              "'-1e39' is out of the range of a float");
}

}  // namespace
}  // namespace bl::test
