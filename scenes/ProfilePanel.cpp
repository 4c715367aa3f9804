/*
 * Builds the hidden profile page: a driver card on the left, and on the right four tabs for the
 * names, avatar, flag and logo. The widgets are handed to one profile component, which the tab and
 * picture buttons call with their index as text. Saved choices are read once during the build to
 * fill the fields and the card. Order matters: the card and the tab panels must exist before the
 * choices are made and restored, since both are reached by their position in the component's
 * lists.
 */
#include "scenes/ProfilePanel.h"

#include <string>

#include "menu/MainmenuScript.h"
#include "menu/playerprofile.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "scenes/ProfilePictures.h"
#include "scenes/ProfileTabs.h"
#include "scenes/RewardPanels.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

using Profile = playerprofile;
using IntOp = void (Profile::*)(int);

// The typed part of a stored line: what follows the caption, or nothing.
std::string typedPart(const std::string& stored, const std::string& caption) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. With the caption "A: ", "A: Kim" gives "Kim", while "Kim" alone gives nothing.
    return stored.rfind(caption, 0) == 0 ? stored.substr(caption.size()) : "";
}

// A one-line entry: a light box that starts editing when pressed, the typed text, a caret and
// the letter count below.
TextField& entry(UiKit& kit, GameObject& parent, const std::string& name, float y) {
    const glm::vec2 size{820, 96};
    Button& box = kit.button(parent, name, "", {0, 0}, {35, y}, size);
    box.gameObject().getComponent<Image>()->setColor({0.93f, 0.95f, 0.98f, 1.0f});
    // The button's own caption is hidden because the typed label below takes its place.
    box.gameObject().findChild("Text")->setActive(false);
    TextField& field = box.gameObject().addComponent<TextField>();
    field.maxLength = ProfilePanel::kNameLength;
    Text& typed = kit.label(box.gameObject(), "typed", "", {0, 0.5f}, {field.padding, 0},
                            {size.x - 2 * field.padding, 70}, 44.0f);
    typed.setAlignment(Text::Align::Left);
    // Letters keep their size however long the text gets.
    typed.setShrinkToFit(false);
    typed.setColor({0.08f, 0.1f, 0.14f, 1.0f});
    field.label = &typed;
    Text& caret =
        kit.label(box.gameObject(), "caret", "|", {0, 0.5f}, {field.padding, 0}, {30, 70}, 44.0f);
    caret.setAlignment(Text::Align::Left);
    caret.setColor({0.13f, 0.47f, 0.86f, 1.0f});
    caret.gameObject().setActive(false);
    field.caret = &caret;
    // The count is a child of the page, not of the box, and sits 6 units under it: a box at y 85
    // puts it at 85 + 96 + 6 = 187, clear of the next caption at 245.
    field.hint =
        &kit.label(parent, name + "hint", "", {0, 0}, {40, y + size.y + 6}, {size.x, 44}, 28.0f);
    field.hint->setAlignment(Text::Align::Left);
    box.bind<TextField>(field, "edit", name,
                        [](TextField& f, const std::string&) { f.beginEdit(); });
    return field;
}

// Builds both entries and hands their typed labels to the profile, where age holds the company
// name.
void namesTab(UiKit& kit, GameObject& page, Profile& p, PrefStore& prefs) {
    kit.label(page, "drivercaption", "Driver name", {0, 0}, {40, 30}, {600, 50}, 36.0f, true)
        .setAlignment(Text::Align::Left);
    TextField& driver = entry(kit, page, "drivername", 85);
    kit.label(page, "companycaption", "Company name", {0, 0}, {40, 245}, {600, 50}, 36.0f, true)
        .setAlignment(Text::Align::Left);
    TextField& company = entry(kit, page, "companyname", 300);
    // Saved lines include their caption, so it is cut off first; otherwise it would turn into
    // editable text. The fields are filled only after entry has attached their labels.
    driver.setText(typedPart(prefs.getString(SaveKeys::kDriverName), Profile::kDriverCaption));
    company.setText(typedPart(prefs.getString(SaveKeys::kCompanyName), Profile::kCompanyCaption));
    p.Name = driver.label.get();
    p.age = company.label.get();
    kit.label(page, "typehint", "Click a box and type; Enter or a click elsewhere is done.", {0, 1},
              {40, -20}, {820, 44}, 28.0f)
        .setColor(kit.palette().muted);
}

// A grid of picture choices, each with its selection ring as its first child.
std::vector<Ref<Image>> choices(UiKit& kit, GameObject& page,
                                const std::vector<ProfilePictures::Picture>& pictures,
                                const std::string& op, IntOp fn, Profile& p, glm::vec2 cell) {
    // Keeps the order of the pictures, so an index here, the button's argument and the saved
    // number all mean the same choice.
    std::vector<Ref<Image>> out;
    const int perRow = 4;
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        // Four to a row, with 30 between columns and 70 between rows to leave room for the
        // captions. Index 5 with a 170 by 170 cell is column 1, row 1, at (240, 280).
        const glm::vec2 pos{40.0f + (cell.x + 30.0f) * static_cast<float>(i % perRow),
                            40.0f + (cell.y + 70.0f) * static_cast<float>(i / perRow)};
        GameObject& choice = page.createChild(op + std::to_string(i));
        choice.addComponent<RectTransform>().place({0, 0}, pos, cell, {0, 0});
        // Must be made before the caption: restoreChoice finds the ring as child 0. It is 24
        // larger than the cell on both axes so that it shows around the picture, and starts
        // hidden.
        Image& ring = kit.image(choice, "marker", kit.palette().accent, {0.5f, 0.5f}, {0, 0},
                                cell + glm::vec2(24), ProfilePictures::ring());
        ring.setSliceBorder(16.0f);
        ring.gameObject().setActive(false);
        Image& picture = choice.addComponent<Image>(glm::vec4(1.0f), pictures[i].texture);
        picture.setPreserveAspect(true);
        Button& b = choice.addComponent<Button>();
        // The member pointer lets this one loop serve all three lists; the index travels as text
        // and is parsed back on the press.
        b.bind<Profile>(p, op, std::to_string(i),
                        [fn](Profile& pr, const std::string& a) { (pr.*fn)(std::stoi(a)); });
        kit.label(choice, "caption", pictures[i].name, {0.5f, 1}, {0, 50}, {cell.x + 20, 40},
                  28.0f);
        out.emplace_back(picture);
    }
    return out;
}

// What the saves hold, shown at once: the chosen picture on the card and its ring.
void restoreChoice(const std::vector<Ref<Image>>& list, GameObject& display, int saved) {
    // A saved number outside the list falls back to the first picture, so the list must hold at
    // least one.
    if (saved < 0 || saved >= static_cast<int>(list.size())) saved = 0;
    Image* shown = display.getComponent<Image>();
    shown->setSprite(list[static_cast<std::size_t>(saved)]->sprite());
    list[static_cast<std::size_t>(saved)]->gameObject().child(0).setActive(true);
}

// Builds the card and registers its parts with the profile. The order of the three display calls
// is fixed: avatar, flag and logo become entries 0, 1 and 2 of chngeimage, and build restores them
// by those numbers.
GameObject& card(UiKit& kit, GameObject& box, Profile& p) {
    GameObject& c = kit.panel(box, "profilecard", {0, 0}, {30, 30}, {600, 740});
    kit.label(c, "cardtitle", "Driver card", {0.5f, 0}, {0, 20}, {540, 70}, 48.0f, true)
        .setColor(kit.palette().accent);
    auto display = [&](const std::string& name, glm::vec2 pos, glm::vec2 size) {
        Image& img = kit.image(c, name, glm::vec4(1.0f), {0, 0}, pos, size);
        img.setPreserveAspect(true);
        p.chngeimage.emplace_back(img.gameObject());
    };
    display("avatarshown", {40, 110}, {240, 240});
    display("flagshown", {330, 120}, {220, 146});
    display("logoshown", {370, 290}, {140, 140});
    p.show_name = &kit.label(c, "show_name", "", {0, 0}, {40, 420}, {520, 60}, 38.0f, true);
    p.show_age = &kit.label(c, "show_age", "", {0, 0}, {40, 500}, {520, 60}, 38.0f, true);
    for (Text* line : {p.show_name.get(), p.show_age.get()}) {
        line->setAlignment(Text::Align::Left);
        line->setWrap(false);  // a long name shrinks to fit its line
    }
    kit.label(c, "cardnote", "Shown on your driver card and saved as you type.", {0.5f, 1},
              {0, -30}, {540, 80}, 28.0f)
        .setWrap(true);
    return c;
}

}  // namespace

void ProfilePanel::build(UiKit& kit, GameObject& canvas, MainmenuScript& menu,
                         const std::vector<UiKit::BannerSlot>& banners) {
    PrefStore& prefs = canvas.scene()->engine().prefs();
    GameObject& page = kit.page(canvas, "profile", true);
    kit.keepClear(page, {1620, 800}, banners);
    // Hidden until opened from the menu; the rest is still built now.
    page.setActive(false);
    GameObject& box = kit.panel(page, "profilebox", {0.5f, 0.5f}, {0, 0}, {1620, 800});
    Profile& p = page.addComponent<Profile>();
    card(kit, box, p);
    const char* tabs[] = {"Names", "Avatar", "Flag", "Logo"};
    auto& marks = box.addComponent<ProfileTabs>();
    // The accent darkened to 85 percent, with its alpha left as it was.
    marks.open = kit.palette().accent * glm::vec4(0.85f, 0.85f, 0.85f, 1.0f);
    marks.closed = kit.palette().button;
    for (int i = 0; i < 4; ++i) {
        // Tabs start at x 670, 890, 1110 and 1330, so the last ends at 1530, inside the 1620 wide
        // box.
        Button& t = kit.button(box, "tab" + std::to_string(i), tabs[i], {0, 0},
                               {670.0f + 220.0f * i, 30}, {200, 90});
        marks.tabs.emplace_back(*t.gameObject().getComponent<Image>());
        t.bind<Profile>(p, "choose", std::to_string(i),
                        [](Profile& pr, const std::string& a) { pr.choose(std::stoi(a)); });
    }
    // One panel per tab in the same order, all in the same place, with only the first showing. The
    // tab number passed to choose matches the position in p.item.
    for (int i = 0; i < 4; ++i) {
        GameObject& tab =
            kit.panel(box, "page" + std::to_string(i), {0, 0}, {660, 140}, {910, 530});
        tab.setActive(i == 0);
        p.item.emplace_back(tab);
    }
    // Assigned after the loop, when all four panels are in the list.
    marks.pages = p.item;
    namesTab(kit, *p.item[0], p, prefs);
    // Each list goes on the panel with its tab's number. Flags get a lower cell, 170 by 113, so
    // their rows sit closer together.
    p.avatar = choices(kit, *p.item[1], ProfilePictures::avatars(), "selectavatar",
                       &Profile::selectavatar, p, {170, 170});
    p.country = choices(kit, *p.item[2], ProfilePictures::flags(), "selectflag",
                        &Profile::selectflag, p, {170, 113});
    p.logo = choices(kit, *p.item[3], ProfilePictures::logos(), "selectlogo", &Profile::selectlogo,
                     p, {170, 170});
    // Runs after choices and card, as it takes the picture from the one and shows it on the other.
    restoreChoice(p.avatar, *p.chngeimage[0], prefs.getInt(SaveKeys::kAvatar));
    restoreChoice(p.country, *p.chngeimage[1], prefs.getInt(SaveKeys::kFlag));
    restoreChoice(p.logo, *p.chngeimage[2], prefs.getInt(SaveKeys::kLogo));
    // Captured by value in the handler, which outlives this call. Done swaps the two pages: the
    // profile goes off and the main menu comes on.
    Ref<GameObject> pageRef(page), mainRef(menu.Mainmenu);
    Button& back = kit.button(box, "closeprofile", "Done", {1, 1}, {-30, -30}, {300, 100});
    back.bind("closeprofile", "", [pageRef, mainRef](const std::string&) {
        pageRef->setActive(false);
        mainRef->setActive(true);
    });
    page.addComponent<FocusPanel>(&back);
    RewardPanels::opener(kit, menu, "openprofile", "Profile", page);
}

}  // namespace bl
