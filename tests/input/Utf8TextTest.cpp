/*
 * Checks that typed text is handled by code point, not by byte: cleaning drops control characters
 * and malformed sequences, and length, popBack and appendUpTo then work on whole letters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Utf8Text.h"

namespace bl {
namespace {

TEST(Utf8TextTest, LettersAreCountedCutAndCleanedWholeCodePoints) {
    struct Row {
        std::string typed;
        std::string printable;
        std::size_t length;
        std::string withoutLast;
    };
    const std::vector<Row> rows{
        {"Bus", "Bus", 3, "Bu"},
        {"Zoë", "Zoë", 3, "Zo"},
        {"Łódź", "Łódź", 4, "Łód"},
        {"Ωμέγα", "Ωμέγα", 5, "Ωμέγ"},
        {"Водитель", "Водитель", 8, "Водител"},
        {"bus🚌", "bus🚌", 4, "bus"},
        {"a\tb\nc\x7f", "abc", 3, "ab"},
        {"ok\xC3", "ok", 2, "o"},       // a sequence cut short
        {"\xC0\xAFx", "x", 1, ""},      // an overlong slash
        {"\xED\xA0\x80y", "y", 1, ""},  // a lone surrogate
        {"", "", 0, ""},
    };
    for (const auto& r : rows) {
        const std::string clean = Utf8Text::printable(r.typed);
        EXPECT_EQ(clean, r.printable) << r.typed;
        // Length and cut are taken from the cleaned text: the bus emoji is four bytes but counts
        // as one letter and goes in one popBack.
        EXPECT_EQ(Utf8Text::length(clean), r.length) << r.typed;
        std::string cut = clean;
        Utf8Text::popBack(cut);
        EXPECT_EQ(cut, r.withoutLast) << r.typed;
    }
}

TEST(Utf8TextTest, AppendStopsAtTheLimitAndSaysHowManyLettersDidNotFit) {
    std::string name = "Zoë";
    // Three of ten letters are used, so seven of the twelve fit and the five of "ewicz" are
    // reported.
    EXPECT_EQ(Utf8Text::appendUpTo(name, " Łukasiewicz", 10), 5u);
    EXPECT_EQ(name, "Zoë Łukasi");
    EXPECT_EQ(Utf8Text::length(name), 10u);
    EXPECT_EQ(Utf8Text::appendUpTo(name, "iew", 10), 3u);
    EXPECT_EQ(name, "Zoë Łukasi");
    Utf8Text::popBack(name);
    // popBack freed one place: the first letter takes it and x is left over.
    EXPECT_EQ(Utf8Text::appendUpTo(name, "ęx", 10), 1u);
    EXPECT_EQ(name, "Zoë Łukasę");
    EXPECT_EQ(Utf8Text::appendUpTo(name, "\n", 10), 0u) << "a control is dropped, not refused";
}

}  // namespace
}  // namespace bl
