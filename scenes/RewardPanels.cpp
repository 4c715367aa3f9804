/*
 * Builds the two reward pages in code and wires them up. Each page gets a box, a row of tiles made
 * by tile(), a pop-up made by popup() and a panel component that receives the claims; the pop-up's
 * parts then go to the shared RewardHandlers. Both pages start hidden: an opener button on the
 * main page hides that page and shows the reward page, and the page's own button switches back.
 * The main page must already be set in the menu, since the openers are placed on it.
 */
#include "scenes/RewardPanels.h"

#include <string>

#include "menu/MainmenuScript.h"
#include "menu/RewardHandlers.h"
#include "platform/core/GameObject.h"
#include "platform/rewards/DailyRewardPanel.h"
#include "platform/rewards/TimedRewardPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/RewardPictures.h"

namespace bl {

namespace {

// Plain pointers into the page's own object tree, held just long enough to copy them into
// RewardHandlers.
struct Popup {
    GameObject* root;
    Text* text;
    Image* image;
};

// A claimed reward over its panel: the picture, the line, and OK, which the panel's close takes.
template <class Panel>
Popup popup(UiKit& kit, GameObject& page, Panel& panel) {
    GameObject& cover = kit.page(page, "rewardpopup", true);
    cover.setActive(false);
    GameObject& box = kit.panel(cover, "popupbox", {0.5f, 0.5f}, {0, 0}, {820, 460});
    // Opaque: the tiles behind must not show through the message.
    box.getComponent<Image>()->setColor({0.11f, 0.14f, 0.2f, 1.0f});
    Image& image = kit.image(box, "picture", glm::vec4(1.0f), {0.5f, 0}, {0, 40}, {150, 150});
    image.setPreserveAspect(true);
    Text& text = kit.label(box, "rewardtext", "", {0.5f, 0}, {0, 210}, {760, 90}, 50.0f, true);
    Button& ok = kit.button(box, "closePopup", "OK", {0.5f, 1}, {0, -30}, {300, 100});
    ok.bind<Panel>(panel, "closePopup", "", [](Panel& p, const std::string&) { p.closePopup(); });
    cover.addComponent<FocusPanel>(&ok);
    panel.popup = &cover;
    return {&cover, &text, &image};
}

// A reward tile: its picture, amount and unit, and a claim button with the tile's state on it
// or, for a timer, on a line below.
Button& tile(UiKit& kit, GameObject& parent, const std::string& name, const RewardEntry& r,
             const std::string& heading, glm::vec2 pos, glm::vec2 size, Text*& state,
             bool stateBelow) {
    // `state` is set on both paths below, so callers may start it at null: it ends up as the
    // button's own label or as a separate line.
    GameObject& t = kit.panel(parent, name, {0, 0}, pos, size);
    kit.label(t, "heading", heading, {0.5f, 0}, {0, 10}, {size.x - 20, 44}, 32.0f, true)
        .setColor(kit.palette().accent);
    kit.image(t, "picture", glm::vec4(1.0f), {0.5f, 0}, {0, 62}, {84, 84}, r.picture)
        .setPreserveAspect(true);
    // An amount of 0 drops the number: 250 and "coins" give "250 coins", while the thank-you card
    // shows its words alone.
    const std::string what = r.amount > 0 ? std::to_string(r.amount) + " " + r.unit : r.unit;
    kit.label(t, "amount", what, {0.5f, 0}, {0, 152}, {size.x - 16, 40}, 28.0f).setWrap(true);
    // With a line below, the button sits 42 higher (-62 instead of -20) to leave room for it.
    Button& b = kit.button(t, "claim", "Claim", {0.5f, 1}, {0, stateBelow ? -62.0f : -20.0f},
                           {size.x - 30, 74});
    if (!stateBelow) {
        state = b.gameObject().findChild("Text")->getComponent<Text>();
        return b;
    }
    state = &kit.label(t, "state", "", {0.5f, 1}, {0, -12}, {size.x - 16, 44}, 28.0f);
    state->setColor(kit.palette().muted);
    return b;
}

void dailyPage(UiKit& kit, GameObject& canvas, MainmenuScript& menu, RewardHandlers& handlers,
               const std::vector<UiKit::BannerSlot>& banners) {
    GameObject& page = kit.page(canvas, "Daily_Reward", true);
    kit.keepClear(page, {1500, 720}, banners);
    page.setActive(false);
    // build() reads this pointer when it makes the opener, so the page has to be built first.
    menu.Daily_Reward = &page;
    GameObject& box = kit.panel(page, "rewardbox", {0.5f, 0.5f}, {0, 0}, {1500, 720});
    // Top right, so it is the first control the keyboard reaches on a first run.
    Button& go = kit.button(box, "closedailyreward", "Continue", {1, 0}, {-30, 30}, {300, 100});
    // Copied into the click handler, which runs after these locals are gone. The cover is tested
    // there because it may be empty; the main page is required.
    Ref<GameObject> pageRef(page), coverRef(menu.load), mainRef(menu.Mainmenu);
    go.bind("closedailyreward", "", [pageRef, coverRef, mainRef](const std::string&) {
        pageRef->setActive(false);
        if (coverRef) coverRef->setActive(false);
        mainRef->setActive(true);
    });
    kit.label(box, "rewardtitle", "Daily reward", {0.5f, 0}, {0, 30}, {700, 100}, 70.0f, true)
        .setColor(kit.palette().accent);
    kit.label(box, "rewardtext", "Drive by every day: each day of the week pays more.", {0.5f, 0},
              {0, 140}, {1100, 60}, 36.0f);
    auto& panel = page.addComponent<DailyRewardPanel>();
    panel.days = RewardPanels::calendarDays();
    // Tile d starts at 30 + 207 * d: the seventh, d = 6, starts at 1272 and ends at 1467, inside
    // the box's 1500. A longer calendar needs narrower tiles.
    for (int d = 0; d < static_cast<int>(panel.days.size()); ++d) {
        Text* state = nullptr;
        Button& b = tile(kit, box, "day" + std::to_string(d + 1), panel.days[d],
                         "Day " + std::to_string(d + 1), {30.0f + 207.0f * d, 230}, {195, 330},
                         state, false);
        // The button sends its index as text and the handler turns it back into a number: "Day 3"
        // sends "2".
        b.bind<DailyRewardPanel>(
            panel, "claimDay", std::to_string(d),
            [](DailyRewardPanel& p, const std::string& a) { p.claimDay(std::stoi(a)); });
        // Appended in day order, so one index fits days, dayButtons and dayStates alike.
        panel.dayButtons.emplace_back(b);
        panel.dayStates.emplace_back(*state);
    }
    panel.countdown =
        &kit.label(box, "nextreward", "", {0.5f, 1}, {0, -30}, {1100, 60}, 36.0f, true);
    const Popup p = popup(kit, page, panel);
    handlers.daily = &panel;
    handlers.dailyPopup = p.root;
    handlers.dailyText = p.text;
    handlers.dailyImage = p.image;
    page.addComponent<FocusPanel>(&go);
}

// The order matters: timedPage() pairs these entries by index with its headings, and the claim
// buttons send the same index.
std::vector<TimedRewards::Reward> timedList() {
    return {{{"coins", 50, RewardPictures::coin()}, 30 * 60},
            {{"coins", 250, RewardPictures::coin()}, 4 * 3600},
            {{"a thank-you card from the passengers", 0, RewardPictures::gift()}, 3600}};
}

void timedPage(UiKit& kit, GameObject& canvas, MainmenuScript& menu, RewardHandlers& handlers,
               const std::vector<UiKit::BannerSlot>& banners) {
    GameObject& page = kit.page(canvas, "TimedRewards", true);
    kit.keepClear(page, {1000, 720}, banners);
    page.setActive(false);
    GameObject& box = kit.panel(page, "timedbox", {0.5f, 0.5f}, {0, 0}, {1000, 720});
    kit.label(box, "timedtitle", "Free coins", {0.5f, 0}, {0, 30}, {700, 100}, 70.0f, true)
        .setColor(kit.palette().accent);
    kit.label(box, "timedtext", "Each gift comes back after its timer runs out.", {0.5f, 0},
              {0, 140}, {900, 60}, 36.0f);
    auto& panel = page.addComponent<TimedRewardPanel>();
    panel.list = timedList();
    // One heading per entry of timedList(). The loop runs over the list, so a fourth reward
    // without a fourth heading would read past this array.
    const char* headings[] = {"Coffee break", "Lunch bonus", "Fan mail"};
    for (int i = 0; i < static_cast<int>(panel.list.size()); ++i) {
        Text* state = nullptr;
        // The three tiles start at 40, 353 and 666; the last ends at 960, leaving the same margin
        // of 40 on the right.
        Button& b = tile(kit, box, "timed" + std::to_string(i + 1), panel.list[i].entry,
                         headings[i], {40.0f + 313.0f * i, 220}, {294, 340}, state, true);
        b.bind<TimedRewardPanel>(
            panel, "claimTimed", std::to_string(i),
            [](TimedRewardPanel& p, const std::string& a) { p.claimTimed(std::stoi(a)); });
        panel.buttons.emplace_back(b);
        panel.timers.emplace_back(*state);
    }
    Ref<GameObject> pageRef(page), mainRef(menu.Mainmenu);
    Button& back = kit.button(box, "closetimedrewards", "Back", {0.5f, 1}, {0, -30}, {300, 100});
    back.bind("closetimedrewards", "", [pageRef, mainRef](const std::string&) {
        pageRef->setActive(false);
        mainRef->setActive(true);
    });
    const Popup p = popup(kit, page, panel);
    handlers.timed = &panel;
    handlers.timedPopup = p.root;
    handlers.timedText = p.text;
    handlers.timedImage = p.image;
    page.addComponent<FocusPanel>(&back);
}

}  // namespace

std::vector<RewardEntry> RewardPanels::calendarDays() {
    std::vector<RewardEntry> days;
    for (int amount : {100, 200, 300, 500, 800, 1200})
        days.push_back({"coins", amount, RewardPictures::coin()});
    // The week's last day is its best: a gift of coins, not a keepsake that buys nothing.
    days.push_back({"coins", 2000, RewardPictures::gift()});
    return days;
}

GameObject& RewardPanels::sideColumn(UiKit& kit, MainmenuScript& menu) {
    // Found by name, so the first opener creates the column and later ones share it.
    if (GameObject* c = menu.Mainmenu->findChild("sidecolumn")) return *c;
    return kit.panel(*menu.Mainmenu, "sidecolumn", {1, 0.5f}, {0, -40}, {440, 410});
}

Button& RewardPanels::opener(UiKit& kit, MainmenuScript& menu, const std::string& op,
                             const std::string& label, GameObject& page) {
    GameObject& column = sideColumn(kit, menu);
    // The place comes from the buttons already there, counted before this one is added: 30, 155,
    // 280. A third still fits, ending at 380 of the column's 410.
    const float y = 30.0f + 125.0f * static_cast<float>(column.childCount());
    Button& b = kit.button(column, op, label, {0.5f, 0}, {0, y}, {380, 100});
    Ref<GameObject> pageRef(page), mainRef(menu.Mainmenu);
    b.bind(op, "", [pageRef, mainRef](const std::string&) {
        mainRef->setActive(false);
        pageRef->setActive(true);
    });
    return b;
}

void RewardPanels::build(UiKit& kit, GameObject& canvas, MainmenuScript& menu,
                         const std::vector<UiKit::BannerSlot>& banners) {
    // The order is needed: both pages store pointers in the handlers, and the openers dereference
    // pages that must exist by then. The order of the openers also sets their place in the column,
    // top first.
    auto& handlers = canvas.addComponent<RewardHandlers>();
    dailyPage(kit, canvas, menu, handlers, banners);
    timedPage(kit, canvas, menu, handlers, banners);
    opener(kit, menu, "opendailyreward", "Daily reward", *menu.Daily_Reward);
    opener(kit, menu, "opentimedrewards", "Free coins", *canvas.findChild("TimedRewards"));
}

}  // namespace bl
