/*
 * Tests how the objective and instruction panels choose their text and type it out one character
 * at a time. Each test starts a level in the LevelFixture scene, changes the texts, delay or label
 * while the panel is still hidden, then switches the panel on, which starts the typing. Expected
 * texts follow from counting frames at 60 per second.
 */
#include <gtest/gtest.h>

#include "level/DisplayText.h"
#include "level/Typewriter.h"
#include "level/instruction.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "tests/level/LevelFixture.h"

namespace bl::test {
namespace {

class ObjectiveTextTest : public LevelFixture {
  protected:
    DisplayText& objective() { return *object("Canvas/objective").getComponent<DisplayText>(); }
    instruction& panel() { return *object("Canvas/Instruction").getComponent<instruction>(); }
    std::string objectiveText() { return text("Canvas/objective/text"); }
    std::string instructionText() { return text("Canvas/Instruction/instructiontext"); }
    // Counts the routines the component still has running, so 0 means that typing has ended or was
    // stopped.
    std::size_t typing(const Behaviour& b) { return engine->routines().runningCount(b); }
};

TEST_F(ObjectiveTextTest, TheObjectiveIsChosenByModeAndLevelWithItsSoundAndLogLine) {
    struct Case {
        int mode, level;
        const char* text;
        SoundManager::ClipList SoundManager::*voices;  // nullptr: no sound
        const char* log;                               // nullptr: none
    };
    const std::vector<Case> cases{
        {0, 1, "Route 1", &SoundManager::objectivesoundmode1, "dsf"},
        {1, 2, "Park in bay 2", &SoundManager::parkingobjective, "ddfsf"},
        {2, 0, "School 0", &SoundManager::schooldrivingobjective, "dserewf"},
        {3, 0, "Race 0", nullptr, nullptr},
        {4, 0, "Free", nullptr, nullptr},
        {7, 0, "Hi Tavin, Ithink some issue occur restart game ", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        startLevel(c.mode, c.level);
        // The log is cleared and the sounds are counted only after the level has started, so lines
        // and clips from the start-up are not taken for the panel's own.
        engine->log().clear();
        const std::size_t starts = audio->started.size();
        object("Canvas/objective/text").getComponent<Text>()->setText("> ");
        object("Canvas/objective").setActive(true);
        // The delay is 15 frames, so the 7 characters of "Route 1" get 105 frames. The byte count
        // serves as the character count because these texts are plain ASCII.
        step(static_cast<int>(std::string(c.text).size()) * 15);
        EXPECT_EQ(objectiveText(), std::string("> ") + c.text) << "typed after what it held";
        if (c.voices) {
            EXPECT_EQ(sound().sfxSource->clip(), (sound().*c.voices)[c.level]);
        } else {
            EXPECT_EQ(audio->started.size(), starts);
        }
        for (const char* line : {"dsf", "ddfsf", "dserewf"})
            EXPECT_EQ(logged(line), c.log && std::string(c.log) == line) << line;
        EXPECT_EQ(DisplayText::dt.get(), &objective());
    }
}

// Level 5 is a valid route level, but the fixture gives that mode only three texts.
TEST_F(ObjectiveTextTest, ALevelWithoutObjectiveIsAnErrorLineAndTypesNothing) {
    startLevel(0, 5);
    object("Canvas/objective").setActive(true);
    step(30);
    EXPECT_TRUE(loggedError("IndexError: index 5 is outside TEXTTOSHOWMODE1 (3 entries)"));
    EXPECT_EQ(objectiveText(), "");
}

TEST_F(ObjectiveTextTest, OneCharacterPerDelayAndTheRoutineEndsOneDelayAfterTheLast) {
    startLevel(4, 0);
    DisplayText& d = objective();
    d.letterDelay = 0.05f;  // three frames
    d.displayString = "twenty characters!!!";
    ASSERT_EQ(d.displayString.size(), 20u);
    object("Canvas/objective").setActive(true);
    EXPECT_EQ(objectiveText(), "t") << "the first character at once";
    // The first character comes without a wait, so the twentieth comes after 19 * 3 = 57 frames.
    for (int typed = 2; typed <= 20; ++typed) {
        step(3);
        ASSERT_EQ(objectiveText(), d.displayString.substr(0, typed));
    }
    EXPECT_EQ(typing(d), 1u) << "complete after 0.95 s, still waiting after the last character";
    // At 59 frames the last delay is still running, and the 60th frame ends it.
    step(2);
    EXPECT_EQ(typing(d), 1u);
    step();
    EXPECT_EQ(typing(d), 0u) << "ended 1 s after it started";
}

// No frame is stepped here, so the routine has to finish within the activation itself.
TEST_F(ObjectiveTextTest, AnEmptyTextLeavesTheLabelAndEndsAtOnce) {
    startLevel(4, 0);
    objective().displayString = "";
    object("Canvas/objective/text").getComponent<Text>()->setText("kept");
    object("Canvas/objective").setActive(true);
    EXPECT_EQ(typing(objective()), 0u);
    EXPECT_EQ(objectiveText(), "kept");
}

TEST_F(ObjectiveTextTest, CharactersAreWholeUtf8Sequences) {
    // The 15 bytes make nine characters: ü and ß take two bytes each, 東 and 京 three. Typing byte
    // by byte would put broken characters on the label.
    EXPECT_EQ(Typewriter::characters("Grüße, 東京"),
              (std::vector<std::string>{"G", "r", "ü", "ß", "e", ",", " ", "東", "京"}));
    EXPECT_TRUE(Typewriter::characters("").empty());
}

TEST_F(ObjectiveTextTest, TheInstructionIsTypedAfreshEachTimeThePanelShows) {
    startLevel(0, 1);
    GameObject& shown = object("Canvas/Instruction");
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        shown.setActive(true);
        EXPECT_EQ(sound().sfxSource->clip(), sound().secondobjectivesoundmode1[1]);
        // The 16 characters at 15 frames each. The second showing must give the same text and not
        // a doubled one, so the label has to be emptied when the panel shows.
        step(16 * 15);
        EXPECT_EQ(instructionText(), "Stop at the sign");
        shown.setActive(false);
    }
}

TEST_F(ObjectiveTextTest, HidingTheInstructionStopsTypingWhereItWas) {
    startLevel(2, 0);
    prefs.setInt("selectlevelmode", 2);  // read in every mode
    GameObject& shown = object("Canvas/Instruction");
    shown.setActive(true);
    // "W" appears at once and "a" after 15 frames.
    step(15);
    shown.setActive(false);
    EXPECT_EQ(instructionText(), "Wa");
    // Enough time for the remaining two letters, had the typing gone on.
    step(60);
    EXPECT_EQ(instructionText(), "Wa");
    EXPECT_EQ(panel().displayString, "Wash");
}

}  // namespace
}  // namespace bl::test
