/*
 * Records in the suspended coroutine's promise what it waits for. Setting fresh tells the
 * scheduler to stamp the start frame, so each awaiter must set it.
 */
#include "platform/core/Routine.h"

namespace bl {

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Seconds;
    w.deadline = seconds;  // made absolute by the scheduler
    w.until = nullptr;
    w.fresh = true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Frame;
    w.until = nullptr;
    w.fresh = true;
}

void NextPhysicsStep::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::PhysicsStep;
    w.until = nullptr;
    w.fresh = true;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Until;
    w.until = condition;
    w.fresh = true;
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    auto status = status_;
    // The lambda holds its own copy of the shared status, so the wait stays valid even after the
    // awaited handle is gone.
    WaitUntil{[status] { return !status || status->finished; }}.await_suspend(h);
}

}  // namespace bl
