/*
 * Redraws the calendar's state every frame and turns a button press into a claim. The calendar is
 * built on the first call that finds a clock service. The handler is kept here too, so it can be
 * set before or after that moment and still reach the calendar.
 */
#include "platform/rewards/DailyRewardPanel.h"

#include "platform/core/Engine.h"
#include "platform/rewards/RewardClock.h"
#include "platform/rewards/RewardTimeText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace bl {

DailyCalendar* DailyRewardPanel::calendar() {
    if (!calendar_ && engine().hasService<RewardClock>()) {
        // `days` is copied here, so later changes to the list do not reach the calendar; an empty
        // list makes the constructor throw.
        calendar_ = std::make_unique<DailyCalendar>(
            engine().prefs(), engine().service<RewardClock>(), engine().steps(), days);
        calendar_->setClaimHandler(handler_);
    }
    return calendar_.get();
}

void DailyRewardPanel::setClaimHandler(DailyCalendar::ClaimHandler handler) {
    handler_ = std::move(handler);
    if (calendar_) calendar_->setClaimHandler(handler_);
}

void DailyRewardPanel::everyFrame() {
    refresh();
}

void DailyRewardPanel::claimDay(int day) {
    DailyCalendar* c = calendar();
    // claim() takes no day, so without the slot check a press on any button would claim today's
    // reward.
    if (!c || !c->canClaim() || c->nextSlot() != day) return;
    c->claim();
    refresh();
}

void DailyRewardPanel::closePopup() {
    if (popup) popup->setActive(false);
}

namespace {

// Called each frame, so setText() is kept for the frames where the words differ.
void setIfChanged(Text& t, const std::string& text) {
    if (t.text() != text) t.setText(text);
}

}  // namespace

void DailyRewardPanel::refresh() {
    DailyCalendar* c = calendar();
    // Without a calendar the slots are value-initialised, which means Claimed, the first
    // enumerator; hence `c` is tested before the slot below.
    const auto slots = c ? c->slots() : std::vector<DailyCalendar::Slot>(days.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool today = c && slots[i] == DailyCalendar::Slot::Today;
        if (i < dayButtons.size() && dayButtons[i]) dayButtons[i]->setInteractable(today);
        if (i >= dayStates.size() || !dayStates[i]) continue;
        const std::string state = !c                                         ? "Unavailable"
                                  : slots[i] == DailyCalendar::Slot::Claimed ? "Claimed"
                                  : today                                    ? "Claim!"
                                                                             : "Locked";
        setIfChanged(*dayStates[i], state);
    }
    if (!countdown) return;
    const std::string line =
        !c ? ""
        : c->canClaim()
            ? "Today's reward is waiting"
            : "Next reward in " +
                  RewardTimeText::of(engine().service<RewardClock>().secondsToNextDay());
    setIfChanged(*countdown, line);
}

}  // namespace bl
