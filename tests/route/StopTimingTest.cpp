/*
 * Measures how long each stop lasts, in frames, at 60 and 30 fps. For each row the test loads the
 * level, brings the bus to the zone and steps frame by frame until ended() reports the end that
 * suits that stop. The frame reached must match the row's seconds exactly, so a wait that drifts
 * by one frame at either rate fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/route/RouteFixture.h"

namespace bl::test {
namespace {

class StopTimingTest : public RouteFixture, public testing::WithParamInterface<int> {
  protected:
    // Some stops do not complete the level: the greeting doors end when their zone is switched
    // off, and the wash entry when its camera goes down.
    enum class End { Complete, ZoneGone, WashCameraDown };

    bool ended(End end, const std::string& tag, bool& cameraSeen) {
        switch (end) {
            case End::Complete:
                return completed();
            case End::ZoneGone:
                return !stop(tag).activeSelf();
            case End::WashCameraDown: {
                const bool up = busChild("Camerawash").activeSelf();
                // The camera is also down before the wash raises it, so being down counts as the
                // end only once it has been seen up. The caller keeps the flag between frames and
                // clears it for each row.
                cameraSeen = cameraSeen || up;
                return cameraSeen && !up;
            }
        }
        return false;
    }
};

// Every stop ends on the frame its waits add up to, counted from the frame of the entry.
TEST_P(StopTimingTest, EachStopEndsOnTheFrameItsWaitsAddUpTo) {
    const int fps = GetParam();
    struct Case {
        int mode, level;
        const char* tag;
        double seconds;
        End end;
    };
    const std::vector<Case> cases{
        {0, 1, "PassengerPick", 20.6, End::Complete}, {3, 0, "PassengerPick", 20.6, End::Complete},
        {0, 5, "FirstPick", 20.6, End::Complete},     {0, 7, "SeconedPick", 18.6, End::Complete},
        {0, 8, "ThirdPick", 20.6, End::Complete},     {0, 9, "PassengerDrop", 19.6, End::Complete},
        {3, 1, "PassengerDrop", 19.6, End::Complete}, {0, 2, "door", 18.6, End::ZoneGone},
        {0, 2, "door1", 18.6, End::ZoneGone},         {0, 2, "DropPoint", 2.6, End::Complete},
        {0, 0, "CarWash", 15.5, End::WashCameraDown}, {0, 0, "CarWashEnd", 4.0, End::Complete},
        {0, 3, "FuelRefill", 17.6, End::Complete},    {3, 3, "FuelRefill", 17.6, End::Complete},
        {0, 6, "AirFill", 18.6, End::Complete},       {3, 4, "AirFill", 18.6, End::Complete},
        {0, 4, "BackToSpot", 12.6, End::Complete},    {3, 2, "BackToSpot", 12.6, End::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " in mode " << c.mode << " level " << c.level
                                        << " at " << fps << " fps");
        playLevel(c.mode, c.level);
        ASSERT_TRUE(arrive(c.tag, fps));
        // 20.6 s is 1236 frames at 60 fps and 618 at 30. Rounding matters because such products
        // may land just under a whole number, and cutting off would lose a frame.
        const long expected = std::lround(c.seconds * fps);
        bool cameraSeen = false;
        long frame = 0;
        // The end is tested before each step, so frame 0 is the moment arrive() returns. The limit
        // of one extra second turns a stop that never ends into a failed comparison instead of an
        // endless loop.
        while (frame <= expected + fps && !ended(c.end, c.tag, cameraSeen)) {
            frames(1, fps);
            ++frame;
        }
        EXPECT_EQ(frame, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StopTimingTest, testing::Values(60, 30),
                         [](const testing::TestParamInfo<int>& p) {
                             // Names the two runs 60fps and 30fps in the test list instead of by
                             // index.
                             return std::to_string(p.param) + "fps";
                         });

}  // namespace
}  // namespace bl::test
