/*
 * Plays the game with random input drawn from a seed and checks a ledger after each step. A step
 * picks an action, runs some frames and hands the ledger the log lines added since the step
 * before; the first non-empty string ends the run as its error. The ledger has to be opened on the
 * preference file, and the log's length noted, before the first step. A run that gets through lets
 * go of all input and returns to the foreground before the last integrity check.
 */
#include "app/MonkeyCommand.h"

#include <cmath>

#include "app/AutomationDriver.h"
#include "app/NumberArgument.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/DrivingButton.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

namespace {

using Args = std::vector<std::string>;

// The game's end would only cut the run short.
constexpr const char* kQuitOperation = "quit";

// The centres of the buttons a player could tap now: on a canvas, interactable, on top there.
std::vector<glm::vec2> tappable(UiSystem& ui) {
    const std::vector<UiNode> nodes = ui.layout();
    std::vector<glm::vec2> points;
    for (const UiNode& n : nodes) {
        if (!n.button || !n.button->clickable() || n.button->operation() == kQuitOperation)
            continue;
        const glm::vec2 at = n.rect.center();
        // The hit test works on the same layout, so a button covered at its centre by something
        // else is left out.
        if (const UiNode* top = ui.hitTest(nodes, at); top && top->button == n.button)
            points.push_back(at);
    }
    return points;
}

std::string monkey(const Args& a, CommandContext& c, AdNetwork& ads) {
    if (a.empty() || a.size() > 2) return "usage";
    const double seconds = NumberArgument::real(a[0]);
    // Written as a negated comparison so that NaN is refused too, since NaN >= 0 is false.
    if (!(seconds >= 0) || seconds > 1e6) return "monkey runs 0 to 1000000 s, not " + a[0];
    const auto seed = a.size() == 2
                          ? static_cast<std::uint32_t>(NumberArgument::whole(a[1], 0, 4294967295LL))
                          : 1u;
    MonkeyCommand run(c, ads, seed);
    return run.run(seconds);
}

}  // namespace

// The command holds `ads` by reference, so the network must live as long as the command can be
// called.
void MonkeyCommand::registerWith(AutomationDriver& driver, AdNetwork& ads) {
    driver.addCommand("monkey", "monkey SECONDS [SEED]",
                      [&ads](const Args& a, CommandContext& c) { return monkey(a, c, ads); });
}

MonkeyCommand::MonkeyCommand(CommandContext& context, AdNetwork& ads, std::uint32_t seed)
    : c_(context), ads_(ads), random_(seed) {}

std::string MonkeyCommand::run(double seconds) {
    // The ledger opens the store by its file path, so another kind of store cannot be checked.
    auto* store = dynamic_cast<SqlitePrefStore*>(&c_.engine.prefs());
    if (!store) return "monkey: the preferences are not kept in a file";
    if (std::string why = ledger_.open(store->path()); !why.empty()) return "monkey: " + why;
    // Lines logged before the run are skipped and never reach the ledger.
    seenLines_ = c_.engine.log().lines().size();
    // The small subtraction keeps rounding from adding a frame: a quotient of 600.0000001 gives
    // 600, not 601. The last step is not cut short, so a run may go somewhat past this count.
    const double most = std::ceil(seconds / c_.frameSeconds - 1e-6);
    while (frames_ < most && !c_.engine.quitRequested()) {
        ++steps_;
        const std::string why = act();
        if (!why.empty()) return "monkey step " + std::to_string(steps_) + ": " + why;
    }
    // Buttons may still be held and the app may be in the background; the extra frame runs with
    // both undone, before the file is checked.
    VehiclePackage::of(c_.engine).scriptedInput().releaseAll();
    if (background_) ads_.setAppState(AppState::Foreground);
    c_.runFrames(1);
    if (std::string why = ledger_.integrity(); !why.empty()) return "monkey: " + why;
    c_.out << summary() << std::endl;
    return "";
}

// One step: an action, some frames, then the invariants on what the file now holds.
std::string MonkeyCommand::act() {
    // 0 to 44 taps, 45 to 84 drives, 85 to 89 flips the app state, and from 90 up the step only
    // lets frames pass.
    const int pick = random_.range(0, 100);
    std::string why;
    if (pick < 45)
        why = tapSomething();
    else if (pick < 85)
        why = driveSomehow();
    else if (pick < 90)
        why = flipAppState();
    if (!why.empty()) return why;
    advance(random_.range(1, 60));
    const std::vector<Log::Line> lines = c_.engine.log().lines();
    // seenLines_ is an index into the log, so this relies on the log only growing during a run.
    const std::vector<Log::Line> fresh(lines.begin() + static_cast<std::ptrdiff_t>(seenLines_),
                                       lines.end());
    seenLines_ = lines.size();
    // Noted once the frames have run, so a scene entered and left within one step does not show in
    // the summary.
    scenes_.insert(c_.engine.activeSceneIndex());
    return ledger_.step(fresh);
}

// A tap where a player's finger would land: pointer down and up on the button's centre.
std::string MonkeyCommand::tapSomething() {
    auto* ui = c_.engine.system<UiSystem>();
    auto* input = c_.engine.system<InputSystem>();
    if (!ui || !input) return "monkey: no UI or input in this run";
    const std::vector<glm::vec2> points = tappable(*ui);
    // No button to tap is not a failure: the step goes on to its frames, and the tap is not
    // counted.
    if (points.empty()) return "";
    const glm::vec2 at = points[static_cast<std::size_t>(random_.range(0, int(points.size())))];
    // All three events go in before the step's frames run, with the move first so that the press
    // happens on the button.
    input->inject(InputEvent::pointerMove(at));
    input->inject(InputEvent::pointerDown(at));
    input->inject(InputEvent::pointerUp(at));
    ++taps_;
    return "";
}

// A driving button held or let go, as the on-screen pedals and keys do.
std::string MonkeyCommand::driveSomehow() {
    const int count = static_cast<int>(DrivingButton::Count);
    const auto button = static_cast<DrivingButton>(random_.range(0, count));
    // A draw below 0.6 holds the button, any other lets it go. What is held stays so over later
    // steps, until the same button is drawn again or run() releases everything.
    VehiclePackage::of(c_.engine).scriptedInput().setHeld(button, random_.value() < 0.6f);
    ++drives_;
    return "";
}

std::string MonkeyCommand::flipAppState() {
    background_ = !background_;
    ads_.setAppState(background_ ? AppState::Background : AppState::Foreground);
    ++flips_;
    return "";
}

void MonkeyCommand::advance(int frames) {
    c_.runFrames(frames);
    // Counts the frames asked for; run() measures its limit by this sum.
    frames_ += frames;
}

std::string MonkeyCommand::summary() const {
    return "monkey: " + std::to_string(steps_) + " steps, " + std::to_string(taps_) + " taps, " +
           std::to_string(drives_) + " driving inputs, " + std::to_string(flips_) +
           " app-state flips, " + std::to_string(frames_) + " frames, scenes" + visited();
}

std::string MonkeyCommand::visited() const {
    std::string list;
    for (const int scene : scenes_) list += " " + std::to_string(scene);
    return list;
}

}  // namespace bl
