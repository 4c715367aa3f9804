#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/CommandContext.h"
#include "app/MonkeyLedger.h"
#include "platform/core/Random.h"

namespace bl {

class AdNetwork;
class AutomationDriver;

// monkey SECONDS [SEED]: for SECONDS of game time, what a careless player does, picked by a
// generator of its own seeded with SEED (the same run for the same seed and --seed): taps on
// buttons a player could tap (shown, interactable, not covered), driving buttons held and let
// go, the app sent to the background and back, pauses. After every step the saved file is held
// to the ledger's invariants; the first broken one stops the run with its name. At the end the
// file must pass its integrity check.
class MonkeyCommand {
  public:
    static void registerWith(AutomationDriver& driver, AdNetwork& ads);

    MonkeyCommand(CommandContext& context, AdNetwork& ads, std::uint32_t seed);
    std::string run(double seconds);

  private:
    std::string act();
    std::string tapSomething();
    std::string driveSomehow();
    std::string flipAppState();
    void advance(int frames);
    std::string summary() const;
    std::string visited() const;

    CommandContext& c_;
    AdNetwork& ads_;
    Random random_;
    MonkeyLedger ledger_;
    std::size_t seenLines_ = 0;
    long long frames_ = 0;
    int steps_ = 0, taps_ = 0, drives_ = 0, flips_ = 0;
    bool background_ = false;
    std::set<int> scenes_;  // every scene a step ended in
};

}  // namespace bl
