/*
 * Runs an endless routine that hides all the buttons and then activates one at random, so a pick
 * may repeat the last.
 */
#include "monetization/CrossPromotion.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace bl {

void CrossPromotion::onActivate() {
    startRoutine(Ads());
}

Routine CrossPromotion::Ads() {
    for (;;) {
        showOne();
        co_await WaitSeconds{kEvery};
    }
}

void CrossPromotion::showOne() {
    for (auto& b : randomad) b->gameObject().setActive(false);
    const int pick = engine().random().range(0, static_cast<int>(randomad.size()));
    // The list must not be empty: `at` throws for any index then.
    randomad.at(static_cast<std::size_t>(pick))->gameObject().setActive(true);
}

}  // namespace bl
