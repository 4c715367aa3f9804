// Automation scripts from arbitrary bytes, run by the driver's own commands on a headless engine
// (the sandbox scene, in-memory saves). Every input gets a bounded number of frames: past it the
// engine is asked to quit, which ends waits and the script.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "app/AutomationDriver.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "scenes/GameScenes.h"

namespace bl {

class ScriptFuzz {
  public:
    static constexpr int kFrameBudget = 600;
    static constexpr double kFrame = 1.0 / 60.0;

    ScriptFuzz() : engine_(1) {
        engine_.setPrefs(&prefs_);
        GameScenes::registerAll(engine_);
        engine_.loadSceneAsync(GameScenes::kSandbox);
    }
    ~ScriptFuzz() { engine_.shutdown(); }

    void run(const std::string& script) {
        AutomationDriver driver(
            CommandContext{engine_, out_, [this](int frames) { runFrames(frames); }, kFrame});
        const int rc = driver.runText(script, err_);
        FuzzCheck::require(rc == 0 || rc == 1, "the driver's exit code is 0 or 1");
        // A failed script names the line and the reason; a passing one writes no error.
        FuzzCheck::require((rc == 1) == (err_.str().rfind("script:", 0) == 0),
                           "a failure, and only a failure, is reported as script:LINE");
    }

  private:
    void runFrames(int frames) {
        for (int i = 0; i < frames && used_ < kFrameBudget; ++i, ++used_) engine_.frame(kFrame);
        if (used_ >= kFrameBudget && !engine_.quitRequested()) engine_.quit();
    }

    MemoryPrefStore prefs_;
    Engine engine_;
    std::ostringstream out_, err_;
    int used_ = 0;
};

}  // namespace bl

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bl::ScriptFuzz fuzz;
    fuzz.run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
