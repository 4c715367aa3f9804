// Level and environment files from arbitrary bytes. Each loader either gives a result without an
// error line, or no result and exactly one error line, and never throws. A text that reads as an
// environment is also read as a level on that environment, which checks the level against it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "scenes/levels/EnvironmentFile.h"
#include "scenes/levels/LevelFile.h"

namespace bl {

class LevelFileFuzz {
  public:
    static void run(const std::string& text) {
        const auto env = readEnvironment(text);
        readLevel(text, nullptr);
        if (env) readLevel(text, &*env);
    }

  private:
    static std::optional<EnvironmentData> readEnvironment(const std::string& text) {
        Log log;
        auto env = EnvironmentFile::parse(text, "fuzz.json", log);
        checkOutcome(env.has_value(), log);
        return env;
    }

    static void readLevel(const std::string& text, const EnvironmentData* env) {
        Log log;
        const auto level = LevelFile::parse(text, "fuzz.json", env, log);
        checkOutcome(level.has_value(), log);
    }

    static void checkOutcome(bool loaded, const Log& log) {
        FuzzCheck::require(loaded ? log.errorCount() == 0 : log.errorCount() == 1,
                           "a file loads without an error line, or fails with exactly one");
    }
};

}  // namespace bl

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bl::LevelFileFuzz::run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
