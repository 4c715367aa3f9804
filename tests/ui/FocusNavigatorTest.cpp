/*
 * Checks, on rectangles alone, where arrow keys take the focus and which control gets it first.
 * Three menu layouts are written out as named boxes, and Screen turns the navigator's index
 * results back into names, with "-" for no result. One test lists single moves, another walks each
 * layout to prove that no control is cut off, and the last pins the choice of the first control.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/FocusNavigator.h"

namespace bl::test {

namespace {

using D = FocusNavigator::Direction;

// Takes a corner and a size and gives two corners: box(40, 460, 140, 160) spans 40 to 180 across
// and 460 to 620 down. Larger y is lower on the screen.
UiRect box(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y + h}};
}

// Named controls laid out as the menu lays them out (canvas units).
struct Screen {
    // Runs parallel to rects. Names must be unique within a screen, as the lookups and the
    // reachability walk go by name.
    std::vector<std::string> names;
    std::vector<UiRect> rects;

    // Leaves the starting control out, so it cannot be its own neighbour. The result is an index
    // into the shortened list, which is why the names are copied alongside: from "Back" in the
    // garage, "BUY" is 2 there but 3 in names.
    std::string nearest(const std::string& from, D d) const {
        std::vector<UiRect> others;
        std::vector<std::string> otherNames;
        UiRect start;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == from) {
                start = rects[i];
                continue;
            }
            others.push_back(rects[i]);
            otherNames.push_back(names[i]);
        }
        const auto i = FocusNavigator::nearest(start, others, d);
        return i ? otherNames[*i] : "-";
    }
    std::string first() const {
        // Nothing is left out here, so the index fits names directly.
        const auto i = FocusNavigator::first(rects);
        return i ? names[*i] : "-";
    }
};

// The garage: the two arrows at mid height and a bar of buttons along the bottom.
const Screen kGarage{{"<", ">", "Back", "BUY", "Customize", "Quick race"},
                     {box(40, 460, 140, 160), box(1740, 460, 140, 160), box(240, 900, 260, 110),
                      box(660, 895, 300, 120), box(1010, 900, 340, 110), box(1380, 900, 300, 110)}};

// The settings: a row of three, an offset row of two, two sliders and Done.
const Screen kSettings{
    {"Buttons", "Tilt", "Wheel", "Standard", "Alternative", "Music", "Sound", "Done"},
    {box(350, 270, 380, 110), box(770, 270, 380, 110), box(1190, 270, 380, 110),
     box(350, 490, 380, 110), box(770, 490, 380, 110), box(810, 675, 600, 40),
     box(810, 775, 600, 40), box(770, 910, 380, 110)}};

// The mode panel: four tall buttons across the middle, Back in the bottom-left corner.
const Screen kModes{{"mode0", "mode1", "mode2", "mode3", "Back"},
                    {box(140, 390, 380, 300), box(560, 390, 380, 300), box(980, 390, 380, 300),
                     box(1400, 390, 380, 300), box(40, 930, 260, 110)}};

TEST(FocusNavigator, ArrowsGoToTheNearestControlStraightAheadBeforeAnyOffToTheSide) {
    // Some moves are less obvious. "Quick race" ends at x 1680 and ">" starts at 1740, so Right
    // goes there although it is much higher up. "Wheel" goes down to "Alternative" in the next
    // row, although the "Music" slider further down shares part of its width. "mode3" reaches
    // "Back" from the far side because nothing else lies below. Next is no arrow direction and
    // finds nothing.
    struct Case {
        const Screen* screen;
        const char* from;
        D d;
        const char* to;
    } cases[] = {
        {&kGarage, "<", D::Right, ">"},
        {&kGarage, ">", D::Left, "<"},
        {&kGarage, "<", D::Down, "Back"},
        {&kGarage, "Back", D::Up, "<"},
        {&kGarage, "Back", D::Right, "BUY"},
        {&kGarage, "BUY", D::Left, "Back"},
        {&kGarage, "Quick race", D::Up, ">"},
        {&kGarage, ">", D::Down, "Quick race"},
        {&kGarage, "<", D::Up, "-"},
        {&kGarage, "Quick race", D::Right, ">"},
        {&kGarage, ">", D::Right, "-"},
        {&kSettings, "Wheel", D::Down, "Alternative"},
        {&kSettings, "Buttons", D::Down, "Standard"},
        {&kSettings, "Standard", D::Right, "Alternative"},
        {&kSettings, "Alternative", D::Down, "Music"},
        {&kSettings, "Music", D::Down, "Sound"},
        {&kSettings, "Sound", D::Down, "Done"},
        {&kSettings, "Done", D::Up, "Sound"},
        {&kSettings, "Standard", D::Up, "Buttons"},
        {&kModes, "mode0", D::Down, "Back"},
        {&kModes, "mode3", D::Down, "Back"},
        {&kModes, "Back", D::Up, "mode0"},
        {&kModes, "mode1", D::Right, "mode2"},
        {&kModes, "mode1", D::Next, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.screen->nearest(c.from, c.d), c.to)
            << "from " << c.from << " direction " << static_cast<int>(c.d);
}

TEST(FocusNavigator, EveryControlIsReachableByArrowsFromTheFirst) {
    for (const Screen* s : {&kGarage, &kSettings, &kModes}) {
        // A walk over all arrow moves, beginning with the control that gets the focus first.
        std::map<std::string, bool> seen{{s->first(), true}};
        std::vector<std::string> todo{s->first()};
        while (!todo.empty()) {
            const std::string at = todo.back();
            todo.pop_back();
            for (D d : {D::Up, D::Down, D::Left, D::Right})
                if (const std::string to = s->nearest(at, d); to != "-" && !seen[to]) {
                    // Marked when queued, not when visited, so a control enters the list at most
                    // once and the walk ends even though the moves form loops.
                    seen[to] = true;
                    todo.push_back(to);
                }
        }
        // Looking up a name that was not reached inserts false, so the check fails and prints that
        // name.
        for (const std::string& name : s->names) EXPECT_TRUE(seen[name]) << name;
    }
}

TEST(FocusNavigator, TheFirstControlIsTheLeftMostOfTheTopRow) {
    struct Case {
        std::vector<UiRect> rects;
        std::optional<std::size_t> first;
    } cases[] = {
        {{}, std::nullopt},
        {{box(500, 100, 100, 50)}, 0},
        // The top row is whatever overlaps the top-most control's height, not equal tops.
        {{box(900, 110, 100, 50), box(100, 100, 100, 50), box(50, 400, 100, 50)}, 1},
        {{box(100, 300, 100, 50), box(900, 100, 100, 50)}, 1},
    };
    // In the third case the top-most box spans 100 to 150 and the one at 110 overlaps it, so both
    // form the top row and x 100 beats 900. The box at x 50 is further left but lies lower and
    // does not count.
    for (const Case& c : cases) EXPECT_EQ(FocusNavigator::first(c.rects), c.first);
    EXPECT_EQ(kGarage.first(), "<");
    EXPECT_EQ(kSettings.first(), "Buttons");
    EXPECT_EQ(kModes.first(), "mode0");
}

}  // namespace

}  // namespace bl::test
