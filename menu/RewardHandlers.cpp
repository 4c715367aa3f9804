/*
 * Connects the claim callbacks of the daily and timed reward panels to pop-ups and the coin
 * balance. Both paths look up a RewardEntry by the claimed index and pass it to the shared show,
 * which fills the pop-up and then pays. The panels are optional when the callbacks are attached.
 */
#include "menu/RewardHandlers.h"

#include <string>

#include "menu/MainmenuScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"
#include "platform/rewards/DailyRewardPanel.h"
#include "platform/rewards/TimedRewardPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/CoinBalance.h"
#include "shell/SaveKeys.h"

namespace bl {

void RewardHandlers::onFirstFrame() {
    if (daily) daily->setClaimHandler([this](int day) { OnDailyClaim(day); });
    if (timed) timed->setClaimHandler([this](int index) { OnTimedClaim(index); });
}

bool RewardHandlers::show(const RewardEntry& r, GameObject& popup, Text& text, Image& image) {
    popup.setActive(true);
    image.setSprite(r.picture);
    // An amount of 0 with unit "Horn" reads "You got Horn!" and pays nothing; 500 with "coins"
    // reads "You got 500 coins!" and adds 500.
    if (r.amount <= 0) {
        text.setText("You got " + r.unit + "!");
        return false;
    }
    text.setText("You got " + std::to_string(r.amount) + " " + r.unit + "!");
    PrefStore& prefs = engine().prefs();
    CoinBalance::add(prefs, engine().log(), r.amount);
    // Comes after the balance change so that the refresh can pick up the new total.
    MainmenuScript::mainmenu->adcoin();
    engine().log().info(std::to_string(prefs.getInt(SaveKeys::kCoin)));
    return true;
}

void RewardHandlers::OnDailyClaim(int day) {
    const RewardEntry& r = daily->calendar()->days().at(static_cast<std::size_t>(day));
    if (!show(r, *dailyPopup, *dailyText, *dailyImage))
        engine().log().info("else" + std::to_string(engine().prefs().getInt(SaveKeys::kCoin)));
}

void RewardHandlers::OnTimedClaim(int index) {
    timed->rewards()->recordClaim(index);
    show(timed->rewards()->rewards().at(static_cast<std::size_t>(index)).entry, *timedPopup,
         *timedText, *timedImage);
}

}  // namespace bl
