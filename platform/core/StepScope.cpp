#include "platform/core/StepScope.h"

#include <algorithm>

namespace bl {

void StepScope::forget(Member& member) {
    std::erase(members_, &member);
}

void StepScope::end() {
    // Emptied first: a member joining again from its callback belongs to the next step.
    std::vector<Member*> ended;
    ended.swap(members_);
    for (Member* member : ended) member->stepEnded();
}

}  // namespace bl
