/*
 * Shows one of two button sets and hides the other.
 */
#include "shell/BoardingButtons.h"

namespace bl {

namespace {

void setAll(const BoardingButtons::Objects& objects, bool visible) {
    for (const auto& o : objects) o->setActive(visible);
}

}  // namespace

void BoardingButtons::show(int board, const Objects& boarding, const Objects& unboarding) {
    // Without this return, a value such as 2 would hide both sets.
    if (board != 0 && board != 1) return;
    setAll(boarding, board == 0);
    setAll(unboarding, board == 1);
}

}  // namespace bl
