/*
 * Implements the driver's basic script commands as free functions and enters them in its tables
 * through registerAll. A handler checks its argument count, acts on the engine or inspects it, and
 * returns an empty string for success or the reason for failure. The commands that let time pass
 * do so through the context's runFrames. The expect commands test once, at the moment they run;
 * wait-for-log is the one that tests again as frames go by.
 */
#include "app/CoreCommands.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "app/AutomationDriver.h"
#include "app/NumberArgument.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"

namespace bl {

namespace {

using Args = std::vector<std::string>;

// The bare word is a signal: runLine, or print for its topics, appends the usage string given at
// registration, so wait without an argument reports "usage: wait SECONDS".
std::string usage() {
    return "usage";
}

// A stream's default precision keeps six significant digits: 0.5 gives 0.5, but 1234567 gives
// 1.23457e+06. That is why expect-pref can also compare floats as numbers.
std::string formatFloat(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The stored value as text, or "" with `found` false when the key is absent.
std::string prefText(const PrefStore& prefs, const std::string& key, bool& found) {
    // The flag is needed because a stored empty string returns the same text as an absent key.
    found = true;
    switch (prefs.typeOf(key)) {
        case PrefStore::Type::Int:
            return std::to_string(prefs.getInt(key));
        case PrefStore::Type::Float:
            return formatFloat(prefs.getFloat(key));
        case PrefStore::Type::String:
            return prefs.getString(key);
        default:
            found = false;
            return "";
    }
}

GameObject* object(Engine& e, const std::string& path) {
    return e.findPath(path, true);
}

// A part of a frame rounds up: 1.01 s at 60 fps is 60.6, so 61 frames. The 1e-6 taken off before
// rounding keeps noise in the division from adding a frame, as when 420.0000001 would become 421.
std::string waitCmd(const Args& a, CommandContext& c) {
    if (a.size() != 1) return usage();
    const double seconds = NumberArgument::real(a[0]);
    if (seconds < 0) return "cannot wait a negative time";
    // Whole frames: a wait of 7 s at 60 fps is 420 frames.
    const double frames = std::max(0.0, std::ceil(seconds / c.frameSeconds - 1e-6));
    constexpr int kMostFrames = std::numeric_limits<int>::max();
    // Tested as a double, because converting a value beyond the range of int is undefined. At 60
    // fps the limit of 2147483647 frames is shown as 35791394 s.
    if (frames > kMostFrames)
        return "cannot wait " + a[0] + " s: at most " +
               std::to_string(static_cast<long long>(kMostFrames * c.frameSeconds)) +
               " s at this frame rate";
    c.runFrames(static_cast<int>(frames));
    return "";
}

// Frames one at a time until a log line contains TEXT or SECONDS of game time have passed:
// reports on the window's real clock land after wall time, not after a set number of frames.
std::string waitForLog(const Args& a, CommandContext& c) {
    if (a.size() != 2) return usage();
    const double seconds = NumberArgument::real(a[1]);
    if (seconds < 0) return "cannot wait a negative time";
    const double most = std::ceil(seconds / c.frameSeconds - 1e-6);
    if (most > std::numeric_limits<int>::max()) return "cannot wait " + a[1] + " s";
    // The log is tested before the first frame and again after each one, so a line already there
    // passes at once, even with 0 seconds, and one written in the last allowed frame still counts.
    // At 60 fps, 2 s allows 120 frames.
    for (int frame = 0; !c.engine.log().contains(a[0]); ++frame) {
        // A quit request ends the wait early, and as a failure.
        if (frame >= static_cast<int>(most) || c.engine.quitRequested())
            return "no log line contains \"" + a[0] + "\" after " + a[1] + " s";
        c.runFrames(1);
    }
    return "";
}

std::string framesCmd(const Args& a, CommandContext& c) {
    if (a.size() != 1) return usage();
    const int n = NumberArgument::integer(a[0]);
    if (n < 0) return "cannot run a negative number of frames";
    c.runFrames(n);
    return "";
}

std::string expectScene(const Args& a, CommandContext& c) {
    if (a.size() != 1) return usage();
    const int want = NumberArgument::integer(a[0]);
    const int have = c.engine.activeSceneIndex();
    if (want != have)
        return "expected scene " + a[0] + ", the loaded scene is " + std::to_string(have);
    return "";
}

std::string setPref(const Args& a, CommandContext& c) {
    if (a.size() != 3) return usage();
    PrefStore& p = c.engine.prefs();
    // The value is converted before the setter is called, so a conversion that throws leaves the
    // store untouched.
    if (a[1] == "int") {
        p.setInt(a[0], NumberArgument::integer(a[2]));
    } else if (a[1] == "float") {
        p.setFloat(a[0], NumberArgument::real32(a[2]));
    } else if (a[1] == "string") {
        p.setString(a[0], a[2]);
    } else {
        return "type must be int, float or string, not '" + a[1] + "'";
    }
    return "";
}

std::string expectPref(const Args& a, CommandContext& c) {
    if (a.size() != 2) return usage();
    const PrefStore& p = c.engine.prefs();
    bool found = false;
    const std::string have = prefText(p, a[0], found);
    if (!found) return "pref " + a[0] + " is not set (expected " + a[1] + ")";
    // For ints and strings the text is the only test. A float may also match as a number, within a
    // millionth of the wanted value and never less than 0.000001: 1234567 allows about 1.23 either
    // way, and 0.1 allows 0.000001, enough to absorb its rounding to 32 bits.
    bool equal = have == a[1];
    if (!equal && p.typeOf(a[0]) == PrefStore::Type::Float) {
        const double want = NumberArgument::real(a[1]);
        equal = std::abs(p.getFloat(a[0]) - want) <= 1e-6 * std::max(1.0, std::abs(want));
    }
    if (!equal) return "pref " + a[0] + " is " + have + ", expected " + a[1];
    return "";
}

std::string expectLog(const Args& a, CommandContext& c) {
    if (a.size() != 1) return usage();
    if (!c.engine.log().contains(a[0])) return "no log line contains \"" + a[0] + "\"";
    return "";
}

// A missing object fails both checks; it does not count as inactive.
std::string expectActive(const Args& a, CommandContext& c, bool wantActive) {
    if (a.size() != 1) return usage();
    GameObject* g = object(c.engine, a[0]);
    if (!g) return "no object " + a[0];
    if (g->activeInHierarchy() != wantActive)
        return a[0] + " is " + (g->activeInHierarchy() ? "active" : "inactive");
    return "";
}

// Failure is told through error, not the result, because an empty text is a valid result. Callers
// pass error in empty and test it afterwards.
std::string textOf(CommandContext& c, const std::string& path, std::string& error) {
    GameObject* g = object(c.engine, path);
    if (!g) {
        error = "no object " + path;
        return "";
    }
    Text* t = g->getComponent<Text>();
    if (!t) {
        error = path + " has no text";
        return "";
    }
    return t->text();
}

std::string expectText(const Args& a, CommandContext& c) {
    if (a.size() != 2) return usage();
    std::string error;
    const std::string have = textOf(c, a[0], error);
    if (!error.empty()) return error;
    if (have != a[1]) return a[0] + " shows \"" + have + "\", expected \"" + a[1] + "\"";
    return "";
}

std::string printScene(const Args& a, CommandContext& c) {
    if (!a.empty()) return usage();
    c.out << "scene=" << c.engine.activeSceneIndex() << std::endl;
    return "";
}

std::string printPref(const Args& a, CommandContext& c) {
    if (a.size() != 1) return usage();
    bool found = false;
    // An absent key prints KEY= with nothing after it and still succeeds; expect-pref is what
    // reports it as not set.
    c.out << a[0] << "=" << prefText(c.engine.prefs(), a[0], found) << std::endl;
    return "";
}

std::string printText(const Args& a, CommandContext& c) {
    if (a.size() != 1) return usage();
    std::string error;
    const std::string t = textOf(c, a[0], error);
    if (!error.empty()) return error;
    c.out << a[0] << "=" << t << std::endl;
    return "";
}

std::string printActive(const Args& a, CommandContext& c) {
    if (a.size() != 1) return usage();
    GameObject* g = object(c.engine, a[0]);
    if (!g) return "no object " + a[0];
    c.out << a[0] << "=" << (g->activeInHierarchy() ? "true" : "false") << std::endl;
    return "";
}

}  // namespace

void CoreCommands::registerAll(AutomationDriver& d) {
    d.addCommand("wait", "wait SECONDS", waitCmd);
    d.addCommand("frames", "frames N", framesCmd);
    d.addCommand("expect-scene", "expect-scene N", expectScene);
    d.addCommand("set-pref", "set-pref KEY int|float|string VALUE", setPref);
    d.addCommand("expect-pref", "expect-pref KEY VALUE", expectPref);
    d.addCommand("expect-log", "expect-log TEXT", expectLog);
    d.addCommand("wait-for-log", "wait-for-log TEXT SECONDS", waitForLog);
    // One function serves both checks, and the lambda supplies the wanted state.
    d.addCommand("expect-active", "expect-active NAME",
                 [](const Args& a, CommandContext& c) { return expectActive(a, c, true); });
    d.addCommand("expect-inactive", "expect-inactive NAME",
                 [](const Args& a, CommandContext& c) { return expectActive(a, c, false); });
    d.addCommand("expect-text", "expect-text NAME TEXT", expectText);
    // Topic usages begin with the word print because print() appends them just as they stand.
    d.addPrintTopic("scene", "print scene", printScene);
    d.addPrintTopic("pref", "print pref KEY", printPref);
    d.addPrintTopic("text", "print text NAME", printText);
    d.addPrintTopic("active", "print active NAME", printActive);
}

}  // namespace bl
