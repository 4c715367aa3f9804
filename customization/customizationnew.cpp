/*
 * Turns the selector's button presses into saved preferences. typecustom stores the open kind, and
 * both select and Select read it back, so it has to run before them. select also puts the chosen
 * item's reference into a slot of vehicle, while the buy methods share one helper that records the
 * purchase.
 */
#include "customization/customizationnew.h"

#include "menu/MainmenuScript.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefKey.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {
constexpr const char* kType = "type";
constexpr const char* kIndex = "index";
constexpr const char* kSelectedPrefix = "selected";
}  // namespace

PrefStore& customizationnew::prefs() const {
    return engine().prefs();
}

int customizationnew::garageBus() const {
    return MainmenuScript::browsedBus(prefs());
}

void customizationnew::typecustom(const std::string& type) {
    prefs().setString(kType, type);
}

// Null for a word outside these five, the empty one included; select then leaves vehicle as it is.
const customizationnew::Objects* customizationnew::items(const std::string& type) const {
    if (type == "texture") return &vehicleTexture;
    if (type == "steering") return &vehicleSteering;
    if (type == "rim") return &vehicleRim;
    if (type == "horn") return &vehicleHorn;
    if (type == "flag") return &vehicleFlag;
    return nullptr;
}

// The index is saved before the kind is looked up, so it is kept even for an unknown kind. With
// "rim" open, index 2 puts vehicleRim[2] in the current bus's slot.
void customizationnew::select(int index) {
    prefs().setInt(kIndex, index);
    const Objects* list = items(prefs().getString(kType));
    if (!list) return;
    const Ref<GameObject>& item = CheckedAccess::at(*list, index, "items");
    CheckedAccess::at(vehicle, prefs().getInt(SaveKeys::kCurrentBus), "vehicle") = item;
}

void customizationnew::Select(int index) {
    const int v = prefs().getInt(PrefKey::compose(SaveKeys::kCurrentBus, garageBus()));
    prefs().setInt(PrefKey::compose(kSelectedPrefix, v, prefs().getString(kType)), index);
}

void customizationnew::Selecttex(int index) {
    Select(index);
}

void customizationnew::buytex(int index) {
    bought("buytex", index);
}
void customizationnew::buyhorn(int index) {
    bought("buyhorn", index);
}
void customizationnew::buysteering(int index) {
    bought("buysteering", index);
}
void customizationnew::buyrim(int index) {
    bought("buyrim", index);
}
void customizationnew::buyflag(int index) {
    bought("buyflag", index);
}

// The browsed bus is part of the key, so one item bought for two buses makes two entries.
void customizationnew::bought(const char* word, int index) {
    prefs().setInt(PrefKey::compose(word, garageBus(), index), index);
}

}  // namespace bl
