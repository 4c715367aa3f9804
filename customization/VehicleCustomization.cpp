/*
 * Drives the catalogue panel through two shared paths: select raises a lock notice or records a
 * choice, and buy pays for an item and unlocks it. The click handlers only bind a kind to one of
 * these. What lasts is kept in the preferences: an unlocked flag per kind and item, a chosen item
 * per kind and bus, and the open tab. Opening the panel redraws the screen from these values.
 */
#include "customization/VehicleCustomization.h"

#include <algorithm>
#include <string>

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefKey.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "shell/CoinBalance.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {
constexpr const char* kBus = "Bus";
constexpr const char* kCustomizationType = "CustomizationType";
constexpr const char* kSetSuffix = "_Set";
const glm::vec4 kPlain{1.0f};
const glm::vec4 kChosen{1.0f, 1.0f, 1.0f, 150.0f / 255.0f};  // the selected item shows translucent

Tween* tweenOf(GameObject& object) {
    return object.getComponent<Tween>();
}

void setImageColour(GameObject& object, const glm::vec4& colour) {
    if (auto* image = object.getComponent<Image>()) image->setColor(colour);
}
}  // namespace

PrefStore& VehicleCustomization::prefs() const {
    return engine().prefs();
}

int VehicleCustomization::shownBus() const {
    return prefs().getInt(kBus);
}

// Item 0 of each kind is granted at every start, so each kind has an item that select accepts.
void VehicleCustomization::onFirstFrame() {
    for (const char* word : kWords) prefs().setInt(PrefKey::compose(word, 0), 1);
}

// Hides the notices themselves, not their containers, which belong to the tabs. A container with
// fewer than seven children is walked only as far as it goes.
void VehicleCustomization::Off_Lock() {
    for (int kind = 0; kind < KindCount; ++kind) {
        GameObject& container = *locks(static_cast<Kind>(kind));
        const std::size_t count = std::min<std::size_t>(container.childCount(), kItems);
        for (std::size_t n = 0; n < count; ++n) container.child(n).setActive(false);
    }
}

void VehicleCustomization::Customization_Click() {
    if (Tween* slide = tweenOf(*Pannel)) slide->playForward();
    Customization_Button->setActive(false);
    CloseCustomization_Button->setActive(true);
    // Icons go by the saved flags; a locked item's icon is left as it is.
    for (int n = 0; n < kItems; ++n)
        for (int kind = 0; kind < KindCount; ++kind)
            if (unlocked(static_cast<Kind>(kind), n))
                option(static_cast<Kind>(kind), n).child(0).setActive(false);
    const int v = shownBus();
    // Selecting the saved items again moves the highlights to the shown bus's choices. A saved
    // item that is still locked raises its notice instead, which the next Off_Lock hides.
    for (int kind = 0; kind < KindCount; ++kind)
        select(static_cast<Kind>(kind),
               prefs().getInt(PrefKey::compose(kWords[kind], kSetSuffix, v)));
    // Comes after the selections because it ends in Off_Lock, clearing a notice the last of them
    // may have raised.
    Select_CostomizationType(prefs().getInt(kCustomizationType));
    NextBus->setActive(false);
    BackBus->setActive(false);
    PlayGame->setActive(false);
}

void VehicleCustomization::CloseCustomization_Click() {
    if (Tween* slide = tweenOf(*Pannel)) slide->playBackwards();
    Customization_Button->setActive(true);
    CloseCustomization_Button->setActive(false);
    NextBus->setActive(true);
    BackBus->setActive(true);
    PlayGame->setActive(true);
    Off_Lock();
}

void VehicleCustomization::Select_CostomizationType(int Type) {
    // A saved tab that names no tab leaves the tabs as they are.
    if (!CheckedAccess::contains(Buttons.size(), Type) ||
        !CheckedAccess::contains(Option.size(), Type) ||
        !CheckedAccess::contains(Locks.size(), Type)) {
        engine().log().error("VehicleCustomization: there is no tab " + std::to_string(Type));
        return;
    }
    // Type fits all three lists, but i runs over every button, so Option and Locks are still
    // looked up with a check in case one is shorter.
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        Buttons[i]->child(0).setActive(false);
        CheckedAccess::at(Option, static_cast<long long>(i), "Option")->setActive(false);
        CheckedAccess::at(Locks, static_cast<long long>(i), "Locks")->setActive(false);
    }
    const auto t = static_cast<std::size_t>(Type);
    Buttons[t]->child(0).setActive(true);
    Option[t]->setActive(true);
    Locks[t]->setActive(true);
    prefs().setInt(kCustomizationType, Type);
    Off_Lock();
}

void VehicleCustomization::AnimPlay() {
    if (Tween* t = tweenOf(lockNotice(Curtain, 0))) t->playForward();
}

// Clearing the notices first leaves at most one showing. A locked item only raises its notice: the
// highlight and the saved choice stay on the earlier item. An unlocked one takes both, and its
// choice is saved for the shown bus alone.
void VehicleCustomization::select(Kind kind, int a) {
    Off_Lock();
    if (!validItem(kind, a)) return;
    GameObject& notice = lockNotice(kind, a);
    if (!unlocked(kind, a)) {
        notice.setActive(true);
        if (Tween* t = tweenOf(notice)) t->playFromStart();
        return;
    }
    notice.setActive(false);
    for (int n = 0; n < kItems; ++n) setImageColour(option(kind, n), kPlain);
    setImageColour(option(kind, a), kChosen);
    prefs().setInt(PrefKey::compose(kWords[kind], kSetSuffix, shownBus()), a);
}

// Index and price are checked before coins move. A balance equal to the price is enough: 300 coins
// buy an item at 300, while 299 return with nothing changed. The bought item is not selected; that
// takes another click.
void VehicleCustomization::buy(Kind kind, int a) {
    if (!validItem(kind, a)) return;
    if (!CheckedAccess::contains(prices(kind).size(), a)) {
        engine().log().error(std::string("VehicleCustomization: no price for ") + kWords[kind] +
                             " " + std::to_string(a));
        return;
    }
    const int price = prices(kind)[static_cast<std::size_t>(a)];
    // A negative price would pay the player for buying.
    if (price < 0 || prefs().getInt(SaveKeys::kTotalCoins) < price) return;
    CoinBalance::spend(prefs(), engine().log(), price, SaveKeys::kTotalCoins);
    // The flag carries no bus, so one purchase unlocks the item for all buses, while the choice in
    // select is kept per bus.
    prefs().setInt(PrefKey::compose(kWords[kind], a), 1);
    lockNotice(kind, a).setActive(false);
    option(kind, a).child(0).setActive(false);
}

// Tests a against the seven items of the catalogue only; lockNotice and option check the scene's
// own child counts.
bool VehicleCustomization::validItem(Kind kind, int a) {
    if (CheckedAccess::contains(kItems, a)) return true;
    engine().log().error(std::string("VehicleCustomization: there is no ") + kWords[kind] + " " +
                         std::to_string(a));
    return false;
}

// Only a stored 1 counts as unlocked.
bool VehicleCustomization::unlocked(Kind kind, int a) const {
    return prefs().getInt(PrefKey::compose(kWords[kind], a)) == 1;
}

GameObject& VehicleCustomization::lockNotice(Kind kind, int a) const {
    CheckedAccess::check(locks(kind)->childCount(), a, "lock notices");
    return locks(kind)->child(static_cast<std::size_t>(a));
}

GameObject& VehicleCustomization::option(Kind kind, int a) const {
    CheckedAccess::check(options(kind)->childCount(), a, "options");
    return options(kind)->child(static_cast<std::size_t>(a));
}

// The order must match Kind, which is the index here and in the two tables below.
const Ref<GameObject>& VehicleCustomization::locks(Kind kind) const {
    const Ref<GameObject>* all[] = {&Curtain_Lock,  &Flag_Lock,    &Horn_Lock, &Paint_Lock,
                                    &Steering_Lock, &Sticker_Lock, &Tire_Lock};
    return *all[kind];
}

const Ref<GameObject>& VehicleCustomization::options(Kind kind) const {
    const Ref<GameObject>* all[] = {&Curtain_Opt,  &Flag_Opt,    &Horn_Opt, &Paint_Opt,
                                    &Steering_Opt, &Sticker_Opt, &Tire_Opt};
    return *all[kind];
}

const VehicleCustomization::Prices& VehicleCustomization::prices(Kind kind) const {
    const Prices* all[] = {&Curtain_Price,  &Flag_Price,    &Horn_Price, &Paint_Price,
                           &Steering_Price, &Sticker_Price, &Tire_Price};
    return *all[kind];
}

void VehicleCustomization::Curtain_Click(int a) {
    select(Curtain, a);
}
void VehicleCustomization::Flag_Click(int a) {
    select(Flag, a);
}
void VehicleCustomization::Horn_Click(int a) {
    select(Horn, a);
}
// Takes the same path as Horn_Click.
void VehicleCustomization::Horn_Click_Set(int a) {
    select(Horn, a);
}
void VehicleCustomization::Paint_Click(int a) {
    select(Paint, a);
}
void VehicleCustomization::Steering_Click(int a) {
    select(Steering, a);
}
void VehicleCustomization::Sticker_Click(int a) {
    select(Sticker, a);
}
void VehicleCustomization::Tire_Click(int a) {
    select(Tire, a);
}
void VehicleCustomization::Buy_Curtains(int a) {
    buy(Curtain, a);
}
void VehicleCustomization::Buy_Flag(int a) {
    buy(Flag, a);
}
void VehicleCustomization::Buy_Horn(int a) {
    buy(Horn, a);
}
void VehicleCustomization::Buy_Paint(int a) {
    buy(Paint, a);
}
void VehicleCustomization::Buy_Steering(int a) {
    buy(Steering, a);
}
void VehicleCustomization::Buy_Sticker(int a) {
    buy(Sticker, a);
}
void VehicleCustomization::Buy_Tire(int a) {
    buy(Tire, a);
}

}  // namespace bl
