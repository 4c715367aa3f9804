/*
 * Checks coroutines and delayed calls owned by behaviours: when they resume, what holds them up
 * and what ends them. Waiter records the frame and time of each of its steps, and the tests
 * compare these with frames counted by hand. loadScene runs frame 1, where first-frame callbacks
 * start the routines, and step runs later frames of 1/60 s. The remaining tests check that work
 * does not outlive its owner, that an exception ends one routine alone, and that one routine can
 * wait for another.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// Waits as configured and records the frame on which each step ran.
class Waiter : public Behaviour {
  public:
    enum class Kind { Seconds, Frame, PhysicsStep, Until };
    Kind kind = Kind::Seconds;
    double seconds = 0.0;
    bool flag = false;
    std::vector<std::uint64_t> stepFrames;
    std::vector<double> stepTimes;

    void onFirstFrame() override { startRoutine(run()); }
    Routine run() {
        // Recorded before any wait, so a finished run has four entries: this one and one after
        // each of the three waits.
        mark();
        for (int i = 0; i < 3; ++i) {
            switch (kind) {
                case Kind::Seconds:
                    co_await WaitSeconds{seconds};
                    break;
                case Kind::Frame:
                    co_await NextFrame{};
                    break;
                case Kind::PhysicsStep:
                    co_await NextPhysicsStep{};
                    break;
                case Kind::Until:
                    // The condition reads flag through this each time it is tested, so a test can
                    // set it from outside while the routine waits.
                    co_await WaitUntil{[this] { return flag; }};
                    break;
            }
            mark();
        }
    }

  private:
    void mark() {
        stepFrames.push_back(engine().time().frameCount());
        stepTimes.push_back(engine().time().time());
    }
};

class RoutineTest : public EngineFixture {
  protected:
    // Sets the wait inside the scene builder, before the first frame starts the routine. The
    // reference is good only while that scene's object lives.
    Waiter& spawn(Waiter::Kind kind, double seconds = 0.0) {
        Waiter* w = nullptr;
        loadScene([&](Scene& s) {
            w = &s.createRoot("waiter").addComponent<Waiter>();
            w->kind = kind;
            w->seconds = seconds;
        });
        return *w;
    }
    // How often the scheduled work of a `Scheduler` ran after it (or its object) was destroyed.
    template <class Scheduler>
    int runsAfterDestroying(bool wholeObject, bool pendingBefore) {
        int ran = 0;
        GameObject* holder = nullptr;
        Scheduler* b = nullptr;
        loadScene([&](Scene& s) {
            holder = &s.createRoot("holder");
            b = &holder->addComponent<Scheduler>();
            // Points at the local counter, which outlives the behaviour, so a late call can still
            // be counted. Set before the first frame, when calls may already be scheduled.
            b->ran = &ran;
        });
        // Two more frames bring the time since the first one to about 0.033 s, short of the 0.1 s
        // and 0.5 s delays used here, so nothing is due before the destruction.
        step(2);
        EXPECT_EQ(b->isInvoking(), pendingBefore);
        if (wholeObject)
            engine->destroy(*holder);
        else
            engine->destroy(*b);
        step(60);  // ASan reports a call into the freed behaviour here
        return ran;
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    // The wait is far longer than the test, so a single entry shows that the code before it ran
    // during the first frame.
    Waiter& w = spawn(Waiter::Kind::Seconds, 100.0);
    ASSERT_EQ(w.stepFrames.size(), 1u);
    EXPECT_EQ(w.stepFrames[0], 1u);
}

TEST_F(RoutineTest, WaitsResumeOnTheFirstFrameAtOrAfterTheDeadlineAndTakeAFrameAtLeast) {
    struct Case {
        double seconds;
        std::vector<std::uint64_t> frames;  // frame of each step, starting at frame 1
    };
    // A step lands on the first frame at or past its deadline: 0.05 s is 3 frames, so steps fall
    // on frames 1, 4, 7 and 10.
    const std::vector<Case> cases{
        {0.0, {1, 2, 3, 4}},         // a zero wait still takes one frame
        {0.001, {1, 2, 3, 4}},       // shorter than a frame: one frame each
        {1.0 / 60.0, {1, 2, 3, 4}},  // exactly a frame
        {0.05, {1, 4, 7, 10}},       // 3 frames of 1/60
        {1.0, {1, 61, 121, 181}},
    };
    for (const auto& c : cases) {
        // A new engine for each case starts the frame count again, which the tables rely on.
        engine = std::make_unique<Engine>(1);
        engine->setPrefs(&prefs);
        Waiter& w = spawn(Waiter::Kind::Seconds, c.seconds);
        // Enough for the longest case, whose last step is on frame 181.
        step(200);
        EXPECT_EQ(w.stepFrames, c.frames) << "wait " << c.seconds;
        for (std::size_t i = 1; i < w.stepTimes.size(); ++i)
            EXPECT_GE(w.stepTimes[i] - w.stepTimes[i - 1] + 1e-9, c.seconds);
        engine->shutdown();
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsTimedWaitsAndPhysicsSteps) {
    struct StepCounter : Behaviour {
        int steps = 0;
        void everyPhysicsStep() override { ++steps; }
    };
    StepCounter* counter = nullptr;
    Waiter* w = nullptr;
    loadScene([&](Scene& s) {
        counter = &s.createRoot("counter").addComponent<StepCounter>();
        w = &s.createRoot("waiter").addComponent<Waiter>();
        w->seconds = 0.1;
    });
    // Set after frame 1, so the first 0.1 s wait has already begun and has to be held where it is.
    engine->time().setTimeScale(0.0);
    step(120);
    EXPECT_EQ(w->stepFrames.size(), 1u);
    EXPECT_EQ(counter->steps, 0);
    engine->time().setTimeScale(1.0);
    step(30);
    // The three waits of 0.1 s take 6 frames each, 18 of the 30, so all four entries are there.
    EXPECT_EQ(w->stepFrames.size(), 4u);
    EXPECT_EQ(counter->steps, 25);  // 0.5 s at 0.02 s
}

TEST_F(RoutineTest, FrameStepAndConditionWaits) {
    Waiter& frames = spawn(Waiter::Kind::Frame);
    step(5);
    // Five frames are run but the routine ends after its third wait, on frame 4.
    EXPECT_EQ(frames.stepFrames, (std::vector<std::uint64_t>{1, 2, 3, 4}));

    // Replaces the engine that owns the first waiter, so frames must not be used from here on.
    engine = std::make_unique<Engine>(1);
    engine->setPrefs(&prefs);
    Waiter& until = spawn(Waiter::Kind::Until);
    step(3);
    EXPECT_EQ(until.stepFrames.size(), 1u);
    // Set between frames; the next frame sees it and resumes the routine once.
    until.flag = true;
    step(1);
    EXPECT_EQ(until.stepFrames.size(), 2u);
    step(2);
    EXPECT_EQ(until.stepFrames.size(), 4u)
        << "a condition that stays true still takes a frame a wait";
    engine->shutdown();
}

TEST_F(RoutineTest, OwnerDeactivatedDestroyedOrStoppedIsNeverResumed) {
    // Ways to end or disturb the owner. Each is paired below with whether the routine should still
    // advance afterwards.
    enum class End { Deactivate, Destroy, StopAll, DisableOnly };
    const std::vector<std::pair<End, bool>> cases{
        {End::Deactivate, false},
        {End::Destroy, false},
        {End::StopAll, false},
        {End::DisableOnly, true}};  // disabling a behaviour leaves its routines running
    for (const auto& [end, resumes] : cases) {
        engine = std::make_unique<Engine>(1);
        engine->setPrefs(&prefs);
        Waiter& w = spawn(Waiter::Kind::Frame);
        switch (end) {
            case End::Deactivate:
                w.gameObject().setActive(false);
                break;
            case End::Destroy:
                engine->destroy(w.gameObject());
                break;
            case End::StopAll:
                w.stopAllRoutines();
                break;
            case End::DisableOnly:
                w.setEnabled(false);
                break;
        }
        // For Destroy the waiter is gone once the frames below have run, so its entries are not
        // read there or afterwards.
        const std::size_t before = end == End::Destroy ? 0 : w.stepFrames.size();
        step(3);
        if (end != End::Destroy) {
            EXPECT_EQ(w.stepFrames.size() > before, resumes) << static_cast<int>(end);
        }
        engine->shutdown();
    }
}

// A loading routine that stops all routines of its own behaviour midway.
class SelfStopper : public Behaviour {
  public:
    int after = 0;
    void onFirstFrame() override { startRoutine(load()); }
    Routine load() {
        co_await NextFrame{};
        // Stops the very routine that is running. The code goes on to its next wait, and the
        // routine must not be resumed from there.
        stopAllRoutines();
        co_await NextFrame{};  // the routine ends here, never past it
        ++after;
    }
};

TEST_F(RoutineTest, StoppingAllRoutinesStopsALoadingRoutineUnderWay) {
    SelfStopper* s = nullptr;
    loadScene([&](Scene& scene) { s = &scene.createRoot("s").addComponent<SelfStopper>(); });
    step(5);
    EXPECT_EQ(s->after, 0);
    // The stopped routine also has to leave the scheduler's count, not just stay suspended.
    EXPECT_EQ(engine->routines().runningCount(*s), 0u);
}

TEST_F(RoutineTest, ExceptionInARoutineStepIsLoggedAndEndsOnlyThatRoutine) {
    struct Faulty : Behaviour {
        int good = 0;
        void onFirstFrame() override {
            // The faulty routine starts first, so its exception comes up while the other still has
            // to run.
            startRoutine(bad());
            startRoutine(fine());
        }
        Routine bad() {
            co_await NextFrame{};
            Ref<GameObject> empty;
            // Using the empty reference throws on frame 2, inside the resumed step and not inside
            // onFirstFrame.
            empty->setActive(false);
        }
        Routine fine() {
            for (;;) {
                co_await NextFrame{};
                ++good;
            }
        }
    };
    Faulty* f = nullptr;
    loadScene([&](Scene& s) { f = &s.createRoot("f").addComponent<Faulty>(); });
    step(4);
    EXPECT_TRUE(loggedError("MissingReferenceError"));
    // Resumed on each of the four frames stepped, the one with the exception included.
    EXPECT_EQ(f->good, 4);
    EXPECT_EQ(engine->routines().runningCount(*f), 1u);
}

TEST_F(RoutineTest, DelayedCallsRunOnceAfterTheirDelayAndCanBeCancelled) {
    struct Caller : Behaviour {
        std::vector<std::uint64_t> calls;
        void onFirstFrame() override {
            invoke("ping", 0.5, [this] { calls.push_back(engine().time().frameCount()); });
            // Has the same delay as "ping", so if the cancel had no effect it would run within the
            // 60 frames and fail the test.
            invoke("never", 0.5, [] { ADD_FAILURE() << "cancelled call ran"; });
            cancelInvoke("never");
        }
    };
    Caller* c = nullptr;
    loadScene([&](Scene& s) { c = &s.createRoot("c").addComponent<Caller>(); });
    step(60);
    // Scheduled on frame 1 and due 0.5 s, or 30 frames, later: frame 31, once.
    EXPECT_EQ(c->calls, (std::vector<std::uint64_t>{31}));
    EXPECT_FALSE(c->isInvoking("ping"));
}

// Calls waiting in the scheduler when their behaviour goes are cancelled with it, a repeating
// call too.
struct PendingCaller : Behaviour {
    int* ran = nullptr;
    // The calls append to this member, so one that ran too late would touch the freed object
    // itself and not just the outside counter.
    std::string label = "pending";
    void onFirstFrame() override {
        invoke("once", 0.5, [this] { ++*ran, label += "!"; });
        // First due after 0.1 s and then every 0.1 s, so a call left behind would add several runs
        // in the 60 frames that follow.
        invokeRepeating("tick", 0.1, 0.1, [this] { ++*ran, label += "!"; });
    }
};

// Schedules work on its way out, as a script saving or fading out in its destroy callback might.
// Whatever it leaves behind must never run once it is gone.
struct LateScheduler : Behaviour {
    int* ran = nullptr;
    std::string label = "late";
    void onDestroy() override {
        invoke("late", 0.1, [this] { ++*ran, label += "!"; });
        invokeRepeating("tick", 0.1, 0.1, [this] { ++*ran, label += "!"; });
        // Runs up to its first wait at once; the part after the wait would count if it were
        // resumed.
        startRoutine(after());
    }
    Routine after() {
        co_await NextFrame{};
        ++*ran;
        label += "!";
    }
};

TEST_F(RoutineTest, NothingScheduledByADestroyedBehaviourRunsAfterIt) {
    // Destroying the object and destroying the behaviour alone are separate requests, and both
    // have to cancel the work.
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "its object destroyed" : "itself destroyed");
        EXPECT_EQ(runsAfterDestroying<PendingCaller>(wholeObject, true), 0)
            << "scheduled while it lived";
        // Nothing is pending before the destruction here, hence false: this scheduler acts in its
        // destroy callback.
        EXPECT_EQ(runsAfterDestroying<LateScheduler>(wholeObject, false), 0)
            << "scheduled in its destroy callback";
    }
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    struct Nested : Behaviour {
        std::vector<std::string> order;
        void onFirstFrame() override { startRoutine(outer()); }
        Routine inner() {
            order.push_back("inner start");
            co_await WaitSeconds{0.1};
            order.push_back("inner end");
        }
        Routine outer() {
            // The inner routine starts at once and runs to its own wait; the outer one resumes
            // only when it has ended, so "outer after" comes last.
            co_await startRoutine(inner());
            order.push_back("outer after");
        }
    };
    Nested* n = nullptr;
    loadScene([&](Scene& s) { n = &s.createRoot("n").addComponent<Nested>(); });
    // The inner wait of 0.1 s takes 6 frames, so 20 leave room for both routines to finish.
    step(20);
    EXPECT_EQ(n->order, (std::vector<std::string>{"inner start", "inner end", "outer after"}));
}

}  // namespace
}  // namespace bl::test
