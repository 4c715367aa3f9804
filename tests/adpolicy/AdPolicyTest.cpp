/*
 * Plays one session from splash screen to race results and checks the ad network calls each moment
 * causes. Each row names ad manager operations; expectedCalls turns the names into network calls,
 * given the banners that liveAfter finds up by replaying the network's record. walk prepares a
 * row, notes where the record stands, performs the moment and compares the new calls as text. The
 * rows share one game and one record, so they work only in the order listed. A second test holds
 * the countdown panel at a time scale of zero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "menu/MainmenuScript.h"
#include "monetization/AdsManager.h"
#include "monetization/interstialads.h"
#include "monetization/racingads.h"
#include "platform/ui/Text.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SplashScene.h"
#include "shell/SaveKeys.h"
#include "shell/SceneTable.h"
#include "tests/level/LevelFixture.h"
#include "tests/race/RaceFixture.h"

namespace bl::test {
namespace {

// The hand-built gameplay scene of the level tests.
struct LevelScene : LevelFixture {
    using LevelFixture::build;
};

// What one ad manager operation asks of the network, given which banner positions are up.
struct OpEffect {
    // The kind decides which other fields matter: Show reads position and size, Hide position
    // alone, FullScreen fullScreen alone, HideAll none.
    enum class Kind { Show, Hide, HideAll, FullScreen } kind;
    AdPosition position = AdPosition::Top;
    AdSize size = AdSize::banner();
    AdKind fullScreen = AdKind::Banner;
};

// Looked up with at(), so a name that is misspelt in a row or missing here throws
// std::out_of_range instead of counting as no calls.
const std::map<std::string, OpEffect>& effects() {
    using K = OpEffect::Kind;
    static const std::map<std::string, OpEffect> table{
        {"showAdMobBannerTopLeft", {K::Show, AdPosition::TopLeft}},
        {"showAdMobBannerTopRight", {K::Show, AdPosition::TopRight}},
        {"showAdMobBannerBottomLeft", {K::Show, AdPosition::BottomLeft}},
        {"showAdMobRectangleBannerBottomLeft",
         {K::Show, AdPosition::BottomLeft, AdSize::mediumRectangle()}},
        {"hideAdmobTopLeftBanner", {K::Hide, AdPosition::TopLeft}},
        {"hideAdmobTopRightBanner", {K::Hide, AdPosition::TopRight}},
        {"hideAdmobBottomLeftBanner", {K::Hide, AdPosition::BottomLeft}},
        {"hideAllAdmobBanners", {K::HideAll, AdPosition::Top}},
        {"showAdmobInterstitial",
         {K::FullScreen, AdPosition::Center, AdSize::banner(), AdKind::Interstitial}},
        {"ShowAdmobAppOpenAd",
         {K::FullScreen, AdPosition::Center, AdSize::banner(), AdKind::AppOpen}},
    };
    return table;
}

// The network calls the named operations make, in order, from the banners up in `live`.
std::vector<AdCall> expectedCalls(const std::vector<std::string>& ops,
                                  std::map<AdPosition, AdSize> live) {
    using Op = AdCall::Op;
    std::vector<AdCall> out;
    // Expects a destroy only where a banner is up. The call is recorded before the erase, which
    // invalidates the iterator that supplies the size.
    auto remove = [&](AdPosition p) {
        auto it = live.find(p);
        if (it == live.end()) return;
        out.push_back({Op::DestroyBanner, AdKind::Banner, p, it->second});
        live.erase(it);
    };
    for (const auto& name : ops) {
        const OpEffect& e = effects().at(name);
        switch (e.kind) {
            case OpEffect::Kind::Show:
                // A show replaces what is at its position. With a TopRight banner up,
                // showAdMobBannerTopRight gives destroy TopRight, then create TopRight; with none
                // up, the create alone.
                remove(e.position);
                out.push_back({Op::CreateBanner, AdKind::Banner, e.position, e.size});
                live.insert_or_assign(e.position, e.size);
                break;
            case OpEffect::Kind::Hide:
                remove(e.position);
                break;
            case OpEffect::Kind::HideAll:
                // The sequence of positions matters because calls are compared in order: with Top,
                // BottomRight and TopRight up, the destroys are expected as Top, BottomRight,
                // TopRight.
                for (AdPosition p :
                     {AdPosition::Top, AdPosition::Bottom, AdPosition::BottomLeft,
                      AdPosition::BottomRight, AdPosition::TopLeft, AdPosition::TopRight})
                    remove(p);
                break;
            case OpEffect::Kind::FullScreen:
                out.push_back(
                    {Op::ShowFullScreen, e.fullScreen, AdPosition::Center, AdSize::banner()});
                break;
        }
    }
    return out;
}

// Replays the record: a create sets its position, a destroy clears it, full-screen shows change
// nothing. It needs the record from its start, or banners created earlier would be missed.
std::map<AdPosition, AdSize> liveAfter(const std::vector<AdCall>& calls) {
    std::map<AdPosition, AdSize> live;
    for (const auto& c : calls) {
        if (c.op == AdCall::Op::CreateBanner) live.insert_or_assign(c.position, c.size);
        if (c.op == AdCall::Op::DestroyBanner) live.erase(c.position);
    }
    return live;
}

std::string describe(const std::vector<AdCall>& calls) {
    // Both arrays are indexed by the enum's numeric value, so their order must match the
    // declarations of AdCall::Op and AdPosition, and a new enumerator needs an entry.
    static const char* ops[] = {"create", "destroy", "show"};
    static const char* positions[] = {"Top",        "Bottom",      "TopLeft", "TopRight",
                                      "BottomLeft", "BottomRight", "Center"};
    std::string out;
    for (const auto& c : calls)
        out += std::string(ops[static_cast<int>(c.op)]) + " " +
               (c.op == AdCall::Op::ShowFullScreen
                    ? std::string(adKindName(c.kind))
                    : positions[static_cast<int>(c.position)] + std::string(" ") +
                          std::to_string(c.size.width())) +
               "; ";
    return out;
}

// One player's session through every scene, checking each moment of the ad policy against the
// network's record of calls.
class AdPolicyTest : public RaceFixture {
  protected:
    struct Row {
        std::string moment;
        std::function<void()> prepare;  // brings the game to the moment; not checked
        std::function<void()> act;      // the moment itself
        std::vector<std::string> ops;   // the ad manager operations it makes, in order
    };

    void SetUp() override {
        RaceFixture::SetUp();
        engine->registerScene(SceneTable::kSplash, "splash", SplashScene::build);
        engine->registerScene(SceneTable::kMainMenu, "menu", MainMenuScene::build);
        engine->registerScene(SceneTable::kGameplay, "gameplay",
                              [](Scene& s) { LevelScene::build(s); });
    }
    // The ad clock moves before the game steps, so an answer that falls due within kLatency can
    // arrive ahead of the frame that looks for it.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ads().advance(kLatency);
            step();
        }
    }
    void load(int index) {
        engine->loadSceneAsync(index);
        frames(2);
    }
    MainmenuScript& menu() { return *MainmenuScript::mainmenu; }
    AdsManager& manager() { return *AdsManager::instance; }
    // A countdown panel or banner pair of its own in the loaded scene.
    GameObject& countdownPanel() {
        GameObject& panel = engine->activeScene()->createRoot("countdown");
        // Made inactive before the component is added, so counting can't begin until a test
        // activates the panel. adspanel is the panel itself, which the second test expects to be
        // off at the end.
        panel.setActive(false);
        GameObject& digit = panel.createChild("digit");
        auto& c = panel.addComponent<interstialads>();
        c.adspanel = &panel;
        c.tex = &digit.addComponent<Text>();
        c.tex->setText("3");
        return panel;
    }
    GameObject& bannerPair() {
        GameObject& pair = engine->activeScene()->createRoot("bannerpair");
        pair.setActive(false);
        GameObject& inside = pair.createChild("inside");
        inside.setActive(false);
        pair.addComponent<racingads>().interstial = &inside;
        return pair;
    }
    void walk(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            if (row.prepare) row.prepare();
            // Both snapshots are taken after prepare: its calls stay out of the comparison, yet
            // the banners it put up count as live.
            const std::size_t before = ads().callHistory().size();
            const auto live = liveAfter(ads().callHistory());
            row.act();
            // One more frame lets calls that the moment causes on the following update still count
            // towards it.
            frames(1);
            const auto all = ads().callHistory();
            const std::vector<AdCall> made(all.begin() + static_cast<long>(before), all.end());
            const auto wanted = expectedCalls(row.ops, live);
            EXPECT_EQ(describe(made), describe(wanted)) << row.moment;
            // Guards against a hollow pass: hiding a banner that isn't up would expect no calls,
            // make none and match. Each row therefore has to cause at least one call.
            EXPECT_FALSE(made.empty()) << row.moment << ": nothing to see";
        }
    }
};

TEST_F(AdPolicyTest, EveryMomentAsksTheAdManagerForItsAdsInOrder) {
    prefs.setInt(SaveKeys::kFirstTime, 1);
    prefs.setInt(SaveKeys::busOwned(0), 1);
    GameObject* countdown = nullptr;
    GameObject* pair = nullptr;
    auto raceTo = [this](int level) {
        startRace(level);
        frames(2);
    };
    // The rows build on each other: "settings opened" leaves the BottomLeft rectangle that
    // "settings left" has to destroy, so moving a row changes what is live for those after it. The
    // 420 frames of the first row are its 7 seconds at 60 frames a second.
    const std::vector<Row> rows{
        {"splash, 7 seconds after it starts",
         [this] { load(SceneTable::kSplash); },
         [this] { frames(420); },
         {"ShowAdmobAppOpenAd"}},
        {"app back in the foreground",
         [this] {
             // The splash ad still holds the screen and is closed first. The app then goes to the
             // background, because coming to the foreground is reported only as a change of state.
             ads().closeFullScreenAd();
             frames(3);
             ads().setAppState(AppState::Background);
             frames(3);
         },
         [this] {
             ads().setAppState(AppState::Foreground);
             frames(3);
         },
         {"ShowAdmobAppOpenAd"}},
        {"main menu, first frame",
         [this] {
             ads().closeFullScreenAd();
             frames(3);
             // Banners at every position the menu's first frame must clear.
             manager().showAdMobBannerTop();
             manager().showAdMobBannerBottomRight();
             manager().showAdMobBannerTopRight();
             // Requested here but stepped in act, so the menu's first frame falls within the
             // checked calls.
             engine->loadSceneAsync(SceneTable::kMainMenu);
         },
         [this] { step(); },
         {"hideAllAdmobBanners", "showAdMobBannerTopLeft"}},
        {"settings opened",
         {},
         [this] { menu().tosetting(); },
         {"showAdMobRectangleBannerBottomLeft"}},
        {"settings left", {}, [this] { menu().exitsetting(); }, {"hideAdmobBottomLeftBanner"}},
        {"exit panel opened",
         {},
         [this] { menu().toexit(); },
         {"showAdMobRectangleBannerBottomLeft"}},
        {"exit panel left", {}, [this] { menu().exitexit(); }, {"hideAdmobBottomLeftBanner"}},
        {"garage, bus selected",
         [this] { menu().maintogarage(); },
         [this] { menu().selectbus(); },
         {"showAdMobBannerTopRight", "showAdMobBannerBottomLeft"}},
        {"mode selection, back to the garage",
         {},
         [this] { menu().exitmode(); },
         {"hideAdmobTopRightBanner", "hideAdmobBottomLeftBanner"}},
        {"gameplay scene, first frame",
         [this] {
             // Brings back the TopRight and BottomLeft banners that the row before took down. With
             // the menu's TopLeft banner still up, the gameplay scene is expected to destroy
             // BottomLeft, TopLeft and TopRight, then create TopLeft.
             menu().selectbus();
             prefs.setInt(SaveKeys::kMode, 0);
             prefs.setInt(SaveKeys::selectedLevel(0), 0);
             engine->loadSceneAsync(SceneTable::kGameplay);
         },
         [this] { step(); },
         {"hideAllAdmobBanners", "showAdMobBannerTopLeft"}},
        {"level paused",
         {},
         [] { destroyme::dm->pausepanel(); },
         {"showAdMobRectangleBannerBottomLeft"}},
        {"level resumed", {}, [] { destroyme::dm->resume(); }, {"hideAdmobBottomLeftBanner"}},
        {"level complete",
         {},
         [] { GameplayScript::gps->OnGameComplete(); },
         {"showAdMobRectangleBannerBottomLeft"}},
        {"level failed",
         [this] { load(SceneTable::kGameplay); },
         [] { GameplayScript::gps->OnGameFail(); },
         {"showAdMobRectangleBannerBottomLeft"}},
        {"countdown panel, 1.3 seconds after activation",
         [&] {
             countdown = &countdownPanel();
             countdown->setActive(true);
             // 1.15 seconds pass here and 0.25 in act, 1.40 together, so the 1.3 second mark falls
             // in the checked part. An interstitial shown during prepare would be missing there
             // and fail the row.
             runSeconds(1.15);
         },
         [this] { runSeconds(0.25); },
         {"showAdmobInterstitial"}},
        {"banner pair activated",
         [&] { pair = &bannerPair(); },
         [&] { pair->setActive(true); },
         {"showAdMobBannerTopLeft", "showAdMobRectangleBannerBottomLeft"}},
        {"banner pair deactivated",
         {},
         [&] { pair->setActive(false); },
         {"hideAdmobTopLeftBanner", "hideAdmobBottomLeftBanner"}},
        {"race, first frame",
         [this] {
             // Deactivating the pair took down the last banners, so two are put up again;
             // otherwise hideAllAdmobBanners would have nothing to destroy and the row would fail
             // as empty.
             manager().showAdMobBannerTopLeft();
             manager().showAdMobBannerTopRight();
             prefs.setInt(SaveKeys::kMode, SaveKeys::kRaceMode);
             prefs.setInt(SaveKeys::selectedLevel(SaveKeys::kRaceMode), 0);
             engine->loadSceneAsync(SceneTable::kRace);
         },
         [this] { step(); },
         {"hideAllAdmobBanners"}},
        {"race paused",
         [this] { race().letsstart(); },
         [this] { race().pauseing(); },
         {"showAdMobBannerTopLeft", "showAdMobRectangleBannerBottomLeft"}},
        {"race resumed",
         {},
         [this] { race().rsume(); },
         {"hideAdmobTopLeftBanner", "hideAdmobBottomLeftBanner"}},
        {"race failed",
         {},
         [this] { race().OnGameFail(); },
         {"showAdMobBannerTopLeft", "showAdMobRectangleBannerBottomLeft"}},
        {"race results, 3 seconds after the player finishes",
         [&] {
             raceTo(0);
             teleport(player(), zoneAt("Complete", 0));
             frames(1);
         },
         [this] { runSeconds(3.0); },
         {"showAdMobBannerTopLeft", "showAdMobRectangleBannerBottomLeft"}},
        {"race results, the opponent finishes first",
         [&] { raceTo(1); },
         [this] {
             // The teleport belongs to the moment here, with no 3 second wait: the banners must
             // come within this frame and the one walk adds.
             teleport(rival(), zoneAt("Complete", 1));
             frames(1);
         },
         {"showAdMobBannerTopLeft", "showAdMobRectangleBannerBottomLeft"}},
    };
    walk(rows);
}

// The countdown keeps its first text and asks for nothing while time stands still.
TEST_F(AdPolicyTest, CountdownWaitsWhileTheTimeScaleIsZero) {
    load(SceneTable::kGameplay);
    GameObject& panel = countdownPanel();
    const std::size_t before = ads().callHistory().size();
    // Time stops before the panel is activated, so no scaled time reaches the countdown. The 300
    // frames would otherwise be 5 seconds, well past the 1.3 it needs.
    engine->time().setTimeScale(0.0);
    panel.setActive(true);
    frames(300);
    EXPECT_EQ(panel.getComponent<interstialads>()->tex->text(), "3");
    EXPECT_EQ(ads().callHistory().size(), before);
    engine->time().setTimeScale(1.0);
    // With time running again, 1.7 seconds are enough for one ad call and for the panel to go
    // inactive; before + 1 also rules out a second call.
    runSeconds(1.7);
    EXPECT_EQ(ads().callHistory().size(), before + 1);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace bl::test
