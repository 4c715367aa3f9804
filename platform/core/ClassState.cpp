#include "platform/core/ClassState.h"

#include <vector>

namespace bl {

namespace {

// A function-local list: values register during static initialisation, in any order of files.
std::vector<ClassState::Reset>& resets() {
    static std::vector<ClassState::Reset> list;
    return list;
}

}  // namespace

void ClassState::add(Reset reset) {
    resets().push_back(std::move(reset));
}

void ClassState::resetAll() {
    for (const auto& reset : resets()) reset();
}

}  // namespace bl
