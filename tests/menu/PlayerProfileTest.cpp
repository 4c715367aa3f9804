/*
 * Drives the menu's profile page as a player would, with buttons pressed by operation name and
 * text and keys injected as input events, each followed by a frame. The fixture gives the engine
 * its own counting preference store before the menu is built, so the tests can read what the page
 * saved and how often. An edit button has to be pressed before typing, because letters sent while
 * no field is being edited are dropped. Calling openProfile again rebuilds the menu over the same
 * store and so stands for a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/playerprofile.h"
#include "platform/input/InputEvent.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"
#include "tests/menu/MenuPanelFixture.h"

namespace bl::test {
namespace {

// Counts string writes, to see what a frame writes.
class CountingPrefs : public MemoryPrefStore {
  public:
    // Counts the call even when the value is the same as before, so a needless rewrite shows up.
    void setString(const std::string& key, const std::string& value) override {
        ++stringWrites;
        MemoryPrefStore::setString(key, value);
    }
    int stringWrites = 0;
};

// The profile page of the real menu, typed into through the window's input path.
class PlayerProfileTest : public MenuPanelFixture {
  protected:
    void SetUp() override {
        engine->setPrefs(&saves);
        saves.setInt("firsttime", 1);
        MenuPanelFixture::SetUp();
        openProfile();
    }
    // A failed ASSERT in here returns from this helper only; the calling test carries on.
    void openProfile() {
        loadMenu();
        ASSERT_TRUE(press("openprofile"));
    }
    InputSystem& input() { return *engine->system<InputSystem>(); }
    void type(const std::string& utf8) {
        input().inject(InputEvent::textInput(utf8));
        step();
    }
    // Both events go in before the one step, so the press and its release fall in the same frame.
    void key(Key k) {
        input().inject(InputEvent::keyDown(k));
        input().inject(InputEvent::keyUp(k));
        step();
    }
    TextField& field(const std::string& name) {
        return *engine->findPath("Canvas/profile/profilebox/page0/" + name, true)
                    ->getComponent<TextField>();
    }
    std::string hint(const std::string& name) {
        return engine->findPath("Canvas/profile/profilebox/page0/" + name + "hint", true)
            ->getComponent<Text>()
            ->text();
    }
    playerprofile& pp() { return *playerprofile::pp; }
    // Lists every picture whose first child, the marker, is on. A marker left behind shows as an
    // extra entry: {0, 2} instead of {0}.
    std::vector<int> markers(const std::vector<Ref<Image>>& list) {
        std::vector<int> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->gameObject().child(0).activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    CountingPrefs saves;
};

TEST_F(PlayerProfileTest, EmptyEntriesStoreTheBareCaptionsAndUnchangedLinesAreNotRewritten) {
    // The key and the stored caption are spelled differently: "name" in the key, "Name" in the
    // value, which also ends in a space.
    EXPECT_EQ(saves.getString("Driver name :"), "Driver Name : ");
    EXPECT_EQ(saves.getString("Company Name :"), "Company Name : ");
    const int writes = saves.stringWrites;
    step(30);
    EXPECT_EQ(saves.stringWrites, writes) << "nothing changed, nothing written";
    ASSERT_TRUE(press("edit", "drivername"));
    type("Q");
    // A page that wrote both lines on any change would reach writes + 2 here.
    EXPECT_EQ(saves.stringWrites, writes + 1) << "one line changed, one write";
}

TEST_F(PlayerProfileTest, TypedLettersInAnyLanguageAreStoredWithTheCaptionAndSurviveARestart) {
    ASSERT_TRUE(press("edit", "drivername"));
    EXPECT_TRUE(field("drivername").editing());
    for (const char* letter : {"Z", "o", "ë", " ", "Ł", "ó", "d", "ź"}) type(letter);
    key(Key::Backspace);  // takes the whole ź, not one of its bytes
    EXPECT_TRUE(engine->findPath("Canvas/profile", true)->activeSelf())
        << "Backspace while typing deletes, it does not close the page";
    type("ж");
    key(Key::Return);
    EXPECT_FALSE(field("drivername").editing());
    ASSERT_TRUE(press("edit", "companyname"));
    type("Città Bus");
    key(Key::Return);
    EXPECT_EQ(pp().show_name->text(), "Driver Name : Zoë Łódж");
    EXPECT_EQ(saves.getString("Driver name :"), "Driver Name : Zoë Łódж");
    EXPECT_EQ(saves.getString("Company Name :"), "Company Name : Città Bus");
    // Letters are counted, not bytes: seven are left after the Backspace and ж makes eight, though
    // the name takes 12 bytes in UTF-8.
    EXPECT_EQ(hint("drivername"), "8/20 letters");

    openProfile();  // the next start shows, and so keeps, what was saved
    // The entry gets the name back without its caption; otherwise the next save would put the
    // caption in twice.
    EXPECT_EQ(pp().Name->text(), "Zoë Łódж");
    EXPECT_EQ(saves.getString("Driver name :"), "Driver Name : Zoë Łódж");
    EXPECT_EQ(saves.getString("Company Name :"), "Company Name : Città Bus");
}

TEST_F(PlayerProfileTest, TheLengthLimitRefusesMoreLettersAndSaysSo) {
    ASSERT_TRUE(press("edit", "companyname"));
    type("Twenty letters exact");
    EXPECT_EQ(hint("companyname"), "20/20 letters");
    type("!");
    // The text called age is the one that the companyname entry fills.
    EXPECT_EQ(pp().age->text(), "Twenty letters exact");
    EXPECT_EQ(hint("companyname"), "At most 20 letters: that is the limit");
    key(Key::Backspace);
    EXPECT_EQ(hint("companyname"), "19/20 letters");
}

TEST_F(PlayerProfileTest, KeysTypedWhileNotEditingChangeNothing) {
    type("abc");
    EXPECT_EQ(pp().Name->text(), "");
    key(Key::Backspace);
    EXPECT_FALSE(engine->findPath("Canvas/profile", true)->activeSelf())
        << "not typing, Backspace is the page's Back";
}

TEST_F(PlayerProfileTest, PictureChoicesStoreTheIndexShowThePictureAndMoveTheMarker) {
    ASSERT_TRUE(press("choose", "1"));
    EXPECT_TRUE(pp().item[1]->activeSelf());
    EXPECT_FALSE(pp().item[0]->activeSelf());
    // Picking 2 first means the marker has to leave that picture when 0 is picked.
    ASSERT_TRUE(press("selectavatar", "2"));
    ASSERT_TRUE(press("selectavatar", "0"));
    EXPECT_EQ(markers(pp().avatar), std::vector<int>{0});
    EXPECT_EQ(saves.getInt("avatar"), 0);
    EXPECT_EQ(pp().chngeimage[0]->getComponent<Image>()->sprite(), pp().avatar[0]->sprite());
    ASSERT_TRUE(press("choose", "2"));
    ASSERT_TRUE(press("selectflag", "5"));
    ASSERT_TRUE(press("choose", "3"));
    ASSERT_TRUE(press("selectlogo", "3"));
    EXPECT_EQ(saves.getInt("flag"), 5);
    EXPECT_EQ(saves.getInt("logo"), 3);
    openProfile();
    EXPECT_EQ(markers(pp().country), std::vector<int>{5});
    // Choosers count from 1 and chngeimage from 0, so the logo chosen under "3" appears in
    // chngeimage[2].
    EXPECT_EQ(pp().chngeimage[2]->getComponent<Image>()->sprite(), pp().logo[3]->sprite());
}

}  // namespace
}  // namespace bl::test
