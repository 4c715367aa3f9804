#pragma once

#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class PrefStore;

// The catalogue screen: a sliding panel of seven kinds with seven items each, lock notices on
// items not unlocked yet and a translucent highlight on the selected one, paid from its own
// balance "TotalCoins". It changes no look of any bus.
class VehicleCustomization : public Behaviour {
  public:
    using Objects = std::vector<Ref<GameObject>>;
    using Prices = std::vector<int>;
    static constexpr int kItems = 7;

    Ref<GameObject> Pannel;  // carries the Tween that slides it
    Ref<GameObject> Customization_Button, CloseCustomization_Button;
    Ref<GameObject> NextBus, BackBus, PlayGame;
    // Child n: the lock notice of item n, with a Tween.
    Ref<GameObject> Curtain_Lock, Flag_Lock, Horn_Lock, Paint_Lock, Steering_Lock, Sticker_Lock,
        Tire_Lock;
    // Child n: the option image of item n; its first child is the item's lock icon.
    Ref<GameObject> Curtain_Opt, Flag_Opt, Horn_Opt, Paint_Opt, Steering_Opt, Sticker_Opt, Tire_Opt;
    Objects Buttons, Option, Locks;
    Prices Curtain_Price, Flag_Price, Horn_Price, Paint_Price, Steering_Price, Sticker_Price,
        Tire_Price;
    Objects Bus;  // set in the scene; unused here

    void onFirstFrame() override;

    void Customization_Click();
    void CloseCustomization_Click();
    void Select_CostomizationType(int Type);
    void AnimPlay();
    void Off_Lock();

    void Curtain_Click(int a);
    void Flag_Click(int a);
    void Horn_Click(int a);
    void Horn_Click_Set(int a);
    void Paint_Click(int a);
    void Steering_Click(int a);
    void Sticker_Click(int a);
    void Tire_Click(int a);
    void Buy_Curtains(int a);
    void Buy_Flag(int a);
    void Buy_Horn(int a);
    void Buy_Paint(int a);
    void Buy_Steering(int a);
    void Buy_Sticker(int a);
    void Buy_Tire(int a);

  private:
    // In the order the catalogue walks them.
    enum Kind { Curtain, Flag, Horn, Paint, Steering, Sticker, Tire, KindCount };
    static constexpr std::array<const char*, KindCount> kWords = {
        "Curtain", "Flag", "Horn", "Paint", "Steering", "Sticker", "Tire"};

    void select(Kind kind, int a);
    void buy(Kind kind, int a);
    bool validItem(Kind kind, int a);
    GameObject& lockNotice(Kind kind, int a) const;
    GameObject& option(Kind kind, int a) const;
    const Ref<GameObject>& locks(Kind kind) const;
    const Ref<GameObject>& options(Kind kind) const;
    const Prices& prices(Kind kind) const;
    bool unlocked(Kind kind, int a) const;
    int shownBus() const;
    PrefStore& prefs() const;
};

}  // namespace bl
