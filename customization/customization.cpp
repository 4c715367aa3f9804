/*
 * Runs the shop for five kinds of item per bus. A tap records the item as the last one of its
 * kind, then applies it if owned, or previews it and offers the buy button; buy later acts on that
 * recorded index. Ownership and applied choices live in the preferences, and applied looks are
 * also written to the shared materials, which restoreApplied fills again from the saved values.
 * Horns have a clip and a saved number, but no model or material. The kind tables rely on the
 * order of Kind.
 */
#include "customization/customization.h"

#include <algorithm>

#include "menu/MainmenuScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefKey.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "shell/CoinBalance.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {
constexpr const char* kTapToSelect = "Tap To Select";
constexpr const char* kSelected = "Selected";
// Indexed by Kind. Horn's entry is not used by apply or restoreApplied, since a horn's choice is
// saved under SaveKeys::hornPlay.
constexpr const char* kAppliedWords[] = {"texapplied", "flagapplied", "", "steeringapplied",
                                         "wheelapplied"};

void show(const Ref<GameObject>& object, bool visible) {
    object->setActive(visible);
}

void showAll(const std::vector<Ref<GameObject>>& objects, bool visible) {
    for (const auto& o : objects) o->setActive(visible);
}

void setLabel(const Ref<GameObject>& label, const std::string& text) {
    if (auto* t = label->getComponentInChildren<Text>(true)) t->setText(text);
}
}  // namespace

const std::array<customization::KindInfo, customization::KindCount> customization::kKinds = {{
    {"texture", SaveKeys::kTexNo, "paint"},
    {"flag", SaveKeys::kFlagNo, "flag"},
    {"horn", SaveKeys::kHornNo, "horn"},
    {"steering", SaveKeys::kSteeringNo, "steering wheel"},
    {"wheel", SaveKeys::kWheelNo, "rim"},
}};

std::string customization::appliedKey(int kind, int bus) {
    return PrefKey::compose(kAppliedWords[kind], bus);
}

PrefStore& customization::prefs() const {
    return engine().prefs();
}

// The live menu's currentcar wins; the saved bus serves when there is no menu.
int customization::bus() const {
    if (MainmenuScript::mainmenu) return MainmenuScript::mainmenu->currentcar;
    return prefs().getInt(SaveKeys::kCurrentBus);
}

// Ownership is per bus: paint 2 bought for bus 0 is still to be bought for bus 1.
std::string customization::ownershipKey(Kind kind, int bus, int n) const {
    return PrefKey::compose(kKinds[kind].word, bus, n);
}

void customization::onLoad() {
    restoreApplied();
}

void customization::onFirstFrame() {
    PrefStore& p = prefs();
    if (p.getInt(SaveKeys::kShopGranted) != 0) return;
    const int b = p.getInt(SaveKeys::kCurrentBus);
    // The grants come before the taps because tap reads ownership to choose its path. Rims get no
    // grant, so their tap takes whatever path the saved ownership gives.
    for (Kind kind : {Horn, Flag, Paint, Steering}) p.setInt(ownershipKey(kind, b, 0), 1);
    for (Kind kind : {Paint, Flag, Horn, Steering, Rims}) tap(kind, 0);
    // Set last, so a run that stops partway makes the grants again next time.
    p.setInt(SaveKeys::kShopGranted, 1);
}

void customization::textureclick(int textureno) {
    tap(Paint, textureno);
}
void customization::Flagclick(int flagno) {
    tap(Flag, flagno);
}
void customization::hornclick(int hornno) {
    tap(Horn, hornno);
}
void customization::steeringclick(int no) {
    tap(Steering, no);
}
void customization::wheelclick(int no) {
    tap(Rims, no);
}
void customization::texturebuy() {
    buy(Paint);
}
void customization::Flagbuy() {
    buy(Flag);
}
void customization::hornbuy() {
    buy(Horn);
}
void customization::steeringbuy() {
    buy(Steering);
}
void customization::wheelbuy() {
    buy(Rims);
}

// The index is saved even when the item turns out not to exist; buy checks it again before it
// charges. Ownership other than 0 or 1 changes neither the controls nor the look.
void customization::tap(Kind kind, int n) {
    prefs().setInt(kKinds[kind].lastKey, n);
    const int b = bus();
    if (itemExists(kind, b, n)) {
        const int owned = prefs().getInt(ownershipKey(kind, b, n));
        if (owned == 1) {
            showOwned(kind, n);
            if (kind == Horn) {
                // No preview first: apply already plays the horn through hornsound, and doing both
                // would start it twice.
                apply(Horn, b, n);
            } else {
                preview(kind, b, n);
                apply(kind, b, n);
            }
        } else if (owned == 0) {
            showNotOwned(kind, n);
            preview(kind, b, n);
        }
    }
    if (kind == Horn) logHornNo();
}

void customization::buy(Kind kind) {
    PrefStore& p = prefs();
    if (p.getInt(SaveKeys::kCoin) < kPrice) {
        show(notenoughcoin, true);
        return;
    }
    // The index is kept per kind, not per bus, so it may come from a tap made for another bus.
    const int m = p.getInt(kKinds[kind].lastKey);
    const int b = bus();
    // A remembered index that names no item of this bus buys nothing and costs nothing.
    if (!itemExists(kind, b, m)) return;
    CoinBalance::spend(p, engine().log(), kPrice);
    if (MainmenuScript::mainmenu) MainmenuScript::mainmenu->adcoin();
    p.setInt(ownershipKey(kind, b, m), 1);
    showAll(buttons(kind), false);
    setLabels(kind, kTapToSelect);
    setLabel(labels(kind)[static_cast<std::size_t>(m)], kSelected);
    show(SelectBTN, true);
    if (kind == Horn) {
        // Saved directly instead of through apply, which would also sound the horn.
        p.setInt(SaveKeys::hornPlay(b), m);
        logHornNo();
    } else {
        apply(kind, b, m);
    }
}

// An item needs a buy button, a label and, where the bus has its own set, a place in that set.
// With 8 buttons and 7 labels, index 7 is refused. busHasItems is tested first because itemCount
// indexes its tables by bus without a range check.
bool customization::itemExists(Kind kind, int b, int n) {
    const std::size_t controls = std::min(buttons(kind).size(), labels(kind).size());
    const bool inSet = !busHasItems(b) || CheckedAccess::contains(itemCount(kind, b), n);
    if (CheckedAccess::contains(controls, n) && inSet) return true;
    engine().log().error("customization: " + std::string(kKinds[kind].setName) + " item " +
                         std::to_string(n) + " does not exist for bus " + std::to_string(b));
    return false;
}

std::size_t customization::itemCount(Kind kind, int b) const {
    if (kind == Paint) return colours(b)->size();
    if (kind == Horn) return horns(b)->size();
    return textures(kind, b)->size();
}

void customization::showOwned(Kind kind, int n) {
    show(SelectBTN, true);
    showAll(buttons(kind), false);
    setLabels(kind, kTapToSelect);
    setLabel(labels(kind)[static_cast<std::size_t>(n)], kSelected);
}

void customization::showNotOwned(Kind kind, int n) {
    show(SelectBTN, false);
    showAll(buttons(kind), false);
    show(buttons(kind)[static_cast<std::size_t>(n)], true);
    setLabels(kind, kTapToSelect);
    // Hidden after setLabels, which makes every label visible, so that item n is left with its buy
    // button.
    show(labels(kind)[static_cast<std::size_t>(n)], false);
}

void customization::setLabels(Kind kind, const std::string& text) {
    for (const auto& label : labels(kind)) {
        show(label, true);
        setLabel(label, text);
    }
}

void customization::preview(Kind kind, int b, int n) {
    if (kind == Horn) {
        playHorn(busHasItems(b) ? &(*horns(b))[static_cast<std::size_t>(n)] : nullptr);
        return;
    }
    if (!busHasItems(b)) return;
    const Ref<GameObject>& model = CheckedAccess::at(previewObjects(kind), b, "preview models");
    auto* renderer = model->getComponent<MeshRenderer>();
    if (!renderer) {
        engine().log().error("customization: the preview model " + model->name() +
                             " has no renderer");
        return;
    }
    if (kind == Paint) {
        renderer->material().setColor((*colours(b))[static_cast<std::size_t>(n)]);
    } else {
        renderer->material().setMainTexture((*textures(kind, b))[static_cast<std::size_t>(n)]);
    }
}

void customization::apply(Kind kind, int b, int n) {
    if (kind == Horn) {
        // Saved before hornsound, which reads the number back to find the clip.
        prefs().setInt(SaveKeys::hornPlay(b), n);
        hornsound();
        return;
    }
    if (!busHasItems(b)) return;
    setShared(kind, b, n);
    prefs().setInt(appliedKey(kind, b), n);
}

// Callers must have checked n and ruled out Horn, which has no shared materials.
void customization::setShared(Kind kind, int b, int n) {
    Material& shared = *CheckedAccess::at(sharedMaterials(kind), b, "shared materials");
    if (kind == Paint) {
        shared.setColor("_Color", (*colours(b))[static_cast<std::size_t>(n)]);
    } else {
        shared.setTexture("_MainTex", (*textures(kind, b))[static_cast<std::size_t>(n)]);
    }
}

// Needs neither the menu nor the shop's controls, so it works while the shop is hidden. An applied
// look returns only if it is still owned, has a material for the bus and lies inside the current
// set; the last case is logged, the others pass silently.
void customization::restoreApplied() {
    PrefStore& p = prefs();
    for (int b = 0; b < kBusCount; ++b) {
        for (Kind kind : {Paint, Flag, Steering, Rims}) {
            // The default of -1 sets a look never applied apart from item 0, which is a real
            // choice.
            const int n = p.getInt(appliedKey(kind, b), -1);
            if (n < 0 || p.getInt(ownershipKey(kind, b, n)) != 1) continue;
            if (!CheckedAccess::contains(sharedMaterials(kind).size(), b)) continue;
            if (!CheckedAccess::contains(itemCount(kind, b), n)) {
                engine().log().error("customization: the applied " +
                                     std::string(kKinds[kind].setName) + " " + std::to_string(n) +
                                     " of bus " + std::to_string(b) + " is no longer offered");
                continue;
            }
            setShared(kind, b, n);
        }
    }
}

void customization::hornsound() {
    const int b = bus();
    if (!busHasItems(b)) {
        playHorn(nullptr);
        return;
    }
    const int chosen = prefs().getInt(SaveKeys::hornPlay(b));
    playHorn(&CheckedAccess::at(*horns(b), chosen, "horns"));
}

// With null the source keeps its clip and plays that, which serves buses without a set of their
// own.
void customization::playHorn(const std::shared_ptr<AudioClip>* clip) {
    if (clip) hornclip->setClip(*clip);
    hornclip->play();
}

void customization::logHornNo() {
    engine().log().info(std::to_string(prefs().getInt(SaveKeys::kHornNo)));
}

void customization::specopen(int i) {
    CheckedAccess::check(spec.size(), i, "spec");
    showAll(spec, false);
    show(spec[static_cast<std::size_t>(i)], true);
    prefs().setInt(SaveKeys::kSpecOpen, i);
    if (MainmenuScript::mainmenu) MainmenuScript::mainmenu->a = false;
}

void customization::specclose() {
    showAll(spec, false);
}

customization::Objects& customization::buttons(Kind kind) {
    Objects* all[] = {&buytexture, &buyflag, &buyhorn, &buysteering, &buyrim};
    return *all[kind];
}

customization::Objects& customization::labels(Kind kind) {
    Objects* all[] = {&selecttexture, &selectflag, &selecthorn, &selectsterring, &selectrim};
    return *all[kind];
}

// Horn has no model, so its entry is null and must not be asked for; sharedMaterials below has the
// same rule.
customization::Objects& customization::previewObjects(Kind kind) {
    Objects* all[] = {&carobject, &Flagobject, nullptr, &steeringobject, &wheelobject};
    return *all[kind];
}

customization::Materials& customization::sharedMaterials(Kind kind) {
    Materials* all[] = {&Texture_Material, &Flag_Material, nullptr, &steering_Material,
                        &wheel_Material};
    return *all[kind];
}

// Buses count from 0 and the lists from 1: b = 0 gives bus1color, b = 4 gives bus5color. Callers
// must keep b within that range.
const customization::Colours* customization::colours(int b) const {
    const Colours* all[] = {&bus1color, &bus2color, &bus3color, &bus4color, &bus5color};
    return all[b];
}

// Any kind but Flag and Steering falls through to the rims, so callers must handle Paint and Horn
// themselves, as itemCount does.
const customization::Textures* customization::textures(Kind kind, int b) const {
    const Textures* flags[] = {&bus1flag, &bus2flag, &bus3flag, &bus4flag, &bus5flag};
    const Textures* wheels[] = {&bus1steering, &bus2steering, &bus3steering, &bus4steering,
                                &bus5steering};
    const Textures* rims[] = {&bus1wheelcol, &bus2wheelcol, &bus3wheelcol, &bus4wheelcol,
                              &bus5wheelcol};
    if (kind == Flag) return flags[b];
    return kind == Steering ? wheels[b] : rims[b];
}

const customization::Clips* customization::horns(int b) const {
    const Clips* all[] = {&bus1horn, &bus2horn, &bus3horn, &bus4horn, &bus5horn};
    return all[b];
}

}  // namespace bl
