/*
 * Shows a random group of waiting people by drawing indexes without replacement.
 */
#include "level/randompassenger.h"

#include <numeric>

#include "platform/core/Engine.h"

namespace bl {

void randompassenger::onActivate() {
    if (passengersArray.size() < static_cast<std::size_t>(kShown)) {
        engine().log().warning("Not enough passengers in the array!");
        return;
    }
    std::vector<std::size_t> left(passengersArray.size());
    std::iota(left.begin(), left.end(), std::size_t{0});
    for (int i = 0; i < kShown; ++i) {
        const int pick = engine().random().range(0, static_cast<int>(left.size()));
        passengersArray[left[static_cast<std::size_t>(pick)]]->setActive(true);
        // A drawn index leaves the list, so nobody is picked twice: with 6 people the draws choose
        // from 6, 5, 4 and 3.
        left.erase(left.begin() + pick);
    }
}

}  // namespace bl
