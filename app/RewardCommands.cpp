/*
 * Moves the clock that rewards go by and prints its current value. secondsOf() turns a duration
 * into signed seconds for the move and throws std::invalid_argument on malformed text, while wrong
 * usage and a missing clock come back as returned messages. Both commands look for the service
 * first, because a game may have none.
 */
#include "app/RewardCommands.h"

#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/NumberArgument.h"
#include "platform/core/Engine.h"
#include "platform/rewards/RewardClock.h"

namespace bl {

namespace {

using Args = std::vector<std::string>;

// Ten years either way is more than any calendar test needs and keeps the clock in range.
constexpr long long kMostSeconds = 10LL * 366 * RewardClock::kDay;

// "+2h" gives the unit h, the scale 3600 and the number "2", so 7200; "-90m" gives -5400.
long long secondsOf(const std::string& text) {
    // Requires a unit and at least one character before it, which also keeps number.front() below
    // from reading an empty string.
    if (text.size() < 2) throw std::invalid_argument("'" + text + "' is no duration");
    const char unit = text.back();
    const long long scale = unit == 's'   ? 1
                            : unit == 'm' ? 60
                            : unit == 'h' ? 3600
                            : unit == 'd' ? RewardClock::kDay
                                          : 0;
    if (scale == 0) throw std::invalid_argument("'" + text + "': the unit is s, m, h or d");
    std::string number = text.substr(0, text.size() - 1);
    // NumberArgument::whole() refuses a leading plus, so it is removed here; a minus is left for
    // it to parse.
    if (number.front() == '+') number.erase(0, 1);
    // The limits are divided by the scale before the multiplication, so the product stays within
    // kMostSeconds and cannot overflow.
    return NumberArgument::whole(number, -kMostSeconds / scale, kMostSeconds / scale) * scale;
}

std::string move(const Args& a, CommandContext& c) {
    if (a.size() != 2 || a[0] != "move") return "usage";
    if (!c.engine.hasService<RewardClock>()) return "the game has no reward clock";
    c.engine.service<RewardClock>().shift(secondsOf(a[1]));
    return "";
}

}  // namespace

void RewardCommands::registerAll(AutomationDriver& driver) {
    driver.addCommand("reward-clock", "reward-clock move [+|-]N(s|m|h|d)", move);
    driver.addPrintTopic(
        "reward-clock", "print reward-clock", [](const Args& a, CommandContext& c) -> std::string {
            if (!a.empty()) return "usage";
            if (!c.engine.hasService<RewardClock>()) return "the game has no reward clock";
            c.out << "reward-clock=" << c.engine.service<RewardClock>().now() << "\n";
            return "";
        });
}

}  // namespace bl
