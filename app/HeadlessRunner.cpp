/*
 * Steps the engine with a fixed frame time; both loops test for a quit request before each frame.
 */
#include "app/HeadlessRunner.h"

#include "platform/core/Engine.h"

namespace bl {

void HeadlessRunner::runFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.frame(frameSeconds_);
}

void HeadlessRunner::runUntilQuit() {
    while (!engine_.quitRequested()) engine_.frame(frameSeconds_);
}

}  // namespace bl
