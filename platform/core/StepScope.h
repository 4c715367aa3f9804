#pragma once

#include <vector>

namespace bl {

// One game step: a callback, a routine step, a delayed call, a button handler or a main-thread
// task. Whatever a step changes that must land together (its saved values) is held back until
// its outermost scope ends, so that a kill in the middle of it leaves the step undone, never
// half done. Scopes nest: a handler that starts a routine runs that routine inside its own step.
class StepScope {
  public:
    // Something a step changed; told once when the outermost scope of that step ends.
    class Member {
      public:
        virtual void stepEnded() = 0;

      protected:
        ~Member() = default;
    };

    // Enters the scope on construction, leaves it on destruction.
    class Entry {
      public:
        explicit Entry(StepScope& scope) : scope_(scope) { scope_.enter(); }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { scope_.leave(); }

      private:
        StepScope& scope_;
    };

    StepScope() = default;
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

    void enter() { ++depth_; }
    // Cheap unless a member joined this step: the frame loop runs one scope per callback.
    void leave() {
        if (--depth_ == 0 && !members_.empty()) end();
    }
    bool inside() const { return depth_ > 0; }

    // A member joins the running step once, at its first change in it.
    void join(Member& member) { members_.push_back(&member); }
    // A member going away mid-step is no longer told.
    void forget(Member& member);

  private:
    void end();

    int depth_ = 0;
    std::vector<Member*> members_;
};

}  // namespace bl
