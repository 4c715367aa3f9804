/*
 * Plays the stops inside the race scene and checks that they finish through the race's own saved
 * progress. The scene builder extends the race fixture to five levels, fills each from one level
 * file and gives the player buses the children the stops use. A test starts a race past its intro,
 * moves the bus into a zone and steps frames itself, so that completion can be pinned to a frame
 * number. The suite runs at two frame rates to show that the waits depend on time and not on the
 * number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"
#include "race/gearshiftgameplay.h"
#include "scenes/RouteZones.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelFile.h"
#include "shell/SaveKeys.h"
#include "shell/SceneTable.h"
#include "tests/race/RaceFixture.h"
#include "tests/route/RouteFixture.h"

namespace bl::test {
namespace {

constexpr int kStopLevels = 5;  // race levels 0 to 4 have a stop
// The build supplies the source directory, so the file is found whatever directory the tests are
// started from.
const std::string kLevelFile =
    std::string(BUSLINE_SOURCE_DIR) + "/tests/fixtures/levels/stops/race-stops.json";

// The race fixture's scene with five race levels, each built from the test level that places
// one zone of every race stop tag, and the stop children on the player buses.
class RaceStopsTest : public RaceFixture, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // Installed before a race is started, because the scene builder creates the zones while
        // the scene loads.
        RouteZones::install(*engine);
        engine->registerScene(SceneTable::kRace, "race", buildWithStops);
    }

    // The named root must already exist in the scene, since the lookup result is used without a
    // check.
    static GameObject& add(Scene& s, const char* root, const std::string& name, bool active) {
        GameObject& g = s.findRoot(root)->createChild(name);
        g.setActive(active);
        return g;
    }

    static void moreLevels(Scene& s, gearshiftgameplay& g) {
        // Starts at the number of levels already there, so the base fixture's levels stay and only
        // the missing ones up to five are added.
        for (int i = static_cast<int>(g.level.size()); i < kStopLevels; ++i) {
            const std::string n = std::to_string(i);
            g.level.emplace_back(add(s, "Levels", "level" + n, false));
            // These lists are read by level number, so each of them has to grow by one entry per
            // added level.
            for (auto* list : {&g.PlayerStartposition, &g.EnemyStartPosition, &g.PlayerEndPosition,
                               &g.waypointsContainer})
                list->emplace_back(add(
                    s, "Markers", "more" + n + "_" + std::to_string(list->size() * 10 + i), true));
            // Levels start 100 units apart with the enemy 6 units beside the player: level 3 has
            // them at x 300 and x 306.
            g.PlayerStartposition.back()->transform().setPosition({100.0f * i, 1.0f, 0.0f});
            g.EnemyStartPosition.back()->transform().setPosition({100.0f * i + 6, 1.0f, 0.0f});
            g.CONFETTIPARTICLE.emplace_back(add(s, "Confetti", "confetti" + n, false));
            g.startdestinationimage.emplace_back(
                add(s, "Canvas", "start" + n, true).addComponent<Image>());
            g.enddestinationimage.emplace_back(
                add(s, "Canvas", "end" + n, true).addComponent<Image>());
            g.objectivetext.push_back("Race " + n);
        }
    }

    static void buildWithStops(Scene& s) {
        RaceFixture::build(s);
        auto& g = *s.findRoot("Race")->getComponent<gearshiftgameplay>();
        moreLevels(s, g);
        const auto level = LevelFile::load(kLevelFile, s.engine().log());
        // Throwing stops the scene from being built without its zones, which would otherwise
        // surface later as a confusing failed lookup.
        if (!level) throw std::runtime_error("the race stops' test level does not read");
        for (const auto& root : g.level) LevelBuilder::build(*level, *root, s.engine());
        for (const auto& b : g.bus) RouteFixture::addStopChildren(*b);
    }

    void frames(double seconds, int fps) {
        // Rounds to the nearest whole frame, so a product just below a whole number does not lose
        // a frame: 0.5 s is 15 frames at 30 fps.
        for (long i = std::lround(seconds * fps); i > 0; --i) engine->frame(1.0 / fps);
    }
    GameObject& zone(int level, const std::string& tag) {
        return object("Levels/level" + std::to_string(level) + "/Zones/" + tag);
    }
    // Races level `level` as its newest one, past the intro; the bus stands at the start.
    void raceTo(int level, int fps) {
        // Must be saved before the race starts. It also sets the counter equal to the level, which
        // is what lets a test see completion as level + 1.
        prefs.setInt(SaveKeys::unlockedLevels(SaveKeys::kRaceMode), level);
        startRace(level);
        frames(gearshiftgameplay::kReleaseSeconds + 0.5, fps);
    }
    // Puts the player bus in the zone; true once the zone has started its stop.
    bool enter(GameObject& stop, int fps) {
        // A copy of the tag as it was before the entry; the zone changes its own tag once the stop
        // starts, and that is the signal awaited below.
        const std::string tag = stop.tag();
        player().transform().setPosition(stop.transform().position());
        // Waits one second of game time at most. False is a normal answer and the expected one for
        // stops that belong to another level.
        for (int i = 0; i < fps; ++i) {
            engine->frame(1.0 / fps);
            if (!stop.compareTag(tag)) return true;
        }
        return false;
    }
    std::string errors() const {
        std::string out;
        for (const auto& line : engine->log().lines())
            if (line.level == Log::Level::Error) out += line.text + "\n";
        return out;
    }
    // Counts only error lines that mention the stop behaviour or something missing, so other
    // errors of the race scene do not fail the stop tests. The full list from errors() goes into
    // the failure message.
    long stopErrors() const {
        long n = 0;
        for (const auto& line : engine->log().lines())
            if (line.level == Log::Level::Error &&
                (line.text.find("level1trigger") != std::string::npos ||
                 line.text.find("Missing") != std::string::npos))
                ++n;
        return n;
    }
};

// Race levels 0 to 4 play their stop where the race scene has it and complete through the race
// manager: the level counter and the coins on the frame the waits add up to.
TEST_P(RaceStopsTest, EachRaceLevelsStopCompletesThroughTheRaceManagerOnItsFrame) {
    const int fps = GetParam();
    const struct {
        const char* tag;
        double seconds;
        bool controlsBack;
    } rows[kStopLevels] = {{"PassengerPick", 20.6, false},
                           {"PassengerDrop", 19.6, true},
                           {"BackToSpot", 12.6, false},
                           {"FuelRefill", 17.6, false},
                           {"AirFill", 18.6, false}};
    for (int level = 0; level < kStopLevels; ++level) {
        SCOPED_TRACE(testing::Message()
                     << rows[level].tag << " in race level " << level << " at " << fps << " fps");
        raceTo(level, fps);
        const char* counter = SaveKeys::unlockedLevels(SaveKeys::kRaceMode);
        // Read before the bus enters the stop, so the difference at the end is the reward of this
        // level alone.
        const int coins = prefs.getInt(SaveKeys::kCoin);
        GameObject& stop = zone(level, rows[level].tag);
        ASSERT_TRUE(enter(stop, fps));
        EXPECT_FALSE(race().controlbutton->activeSelf());
        // The waits come to whole frames at both rates: 20.6 s is 1236 frames at 60 fps and 618 at
        // 30 fps.
        const long expected = std::lround(rows[level].seconds * fps);
        long frame = 0;
        // Ends on the frame that raises the counter. The extra second bounds the loop, so a late
        // stop reports its frame number and one that never completes does not hang the test.
        while (frame <= expected + fps && prefs.getInt(counter) == level) {
            engine->frame(1.0 / fps);
            ++frame;
        }
        EXPECT_EQ(frame, expected);
        EXPECT_EQ(prefs.getInt(counter), level + 1);
        // The reward grows with the level: level 0 adds 100 coins and level 4 adds 500.
        EXPECT_EQ(prefs.getInt(SaveKeys::kCoin), coins + 100 * (level + 1));
        EXPECT_EQ(race().controlbutton->activeSelf(), rows[level].controlsBack);
        EXPECT_FALSE(player().getComponent<Rigidbody>()->isKinematic());
        EXPECT_EQ(stopErrors(), 0) << errors();
    }
}

// In each race level only its own stop reacts; the other zones leave the bus driving.
TEST_P(RaceStopsTest, TheOtherStopsOfARaceLevelDoNothing) {
    const int fps = GetParam();
    const char* tags[kStopLevels] = {"PassengerPick", "PassengerDrop", "BackToSpot", "FuelRefill",
                                     "AirFill"};
    for (int level = 0; level < kStopLevels; ++level) {
        // One race serves all four foreign zones, so the bus is moved from one to the next without
        // a restart.
        raceTo(level, fps);
        for (int other = 0; other < kStopLevels; ++other) {
            if (other == level) continue;
            SCOPED_TRACE(testing::Message() << tags[other] << " in race level " << level);
            EXPECT_FALSE(enter(zone(level, tags[other]), fps));
            EXPECT_TRUE(player().getComponent<VehicleController>()->canControl);
            EXPECT_FALSE(player().getComponent<Rigidbody>()->isKinematic());
            EXPECT_TRUE(race().controlbutton->activeSelf());
        }
        // An unchanged counter shows that none of the foreign zones completed the level.
        EXPECT_EQ(prefs.getInt(SaveKeys::unlockedLevels(SaveKeys::kRaceMode)), level);
    }
    EXPECT_EQ(stopErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RaceStopsTest, testing::Values(60, 30),
                         [](const testing::TestParamInfo<int>& p) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the rate and its unit are joined without a space.
                             return std::to_string(p.param) + "fps";
                         });

}  // namespace
}  // namespace bl::test
