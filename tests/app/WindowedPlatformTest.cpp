/*
 * Starts the platform headless with different saved preferences and reads back the shadows and
 * render scale it applied. The preferences are filled in before install(), which is when they take
 * effect.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/WindowedPlatform.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/render/RenderSystem.h"

namespace bl::test {

namespace {

// What the settings page saved is what the next start draws with.
TEST(WindowedPlatformTest, TheSavedRenderQualityIsAppliedAtStart) {
    struct Case {
        const char* what;
        // With nothing saved, shadows are on and the scale is 100; a saved 20 is raised to 50.
        int shadows;  // -1: nothing saved
        int scale;
        bool shadowsOn;
        int scaleApplied;
    } cases[] = {
        {"nothing saved", -1, -1, true, 100},
        {"shadows off", 0, -1, false, 100},
        {"shadows on, 75 %", 1, 75, true, 75},
        {"scale below the range", 0, 20, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the engine, which keeps a pointer to it, so that it is destroyed after
        // the engine.
        MemoryPrefStore prefs;
        if (c.shadows >= 0) prefs.setInt("shadows", c.shadows);
        if (c.scale >= 0) prefs.setInt("renderscale", c.scale);
        Engine engine(1);
        engine.setPrefs(&prefs);
        AppOptions options;
        options.headless = true;
        std::ostringstream err;
        const auto platform = WindowedPlatform::install(engine, options, err);
        ASSERT_TRUE(platform) << err.str();
        const RenderSystem& render = *engine.system<RenderSystem>();
        EXPECT_EQ(render.shadows(), c.shadowsOn);
        EXPECT_EQ(render.renderScale(), c.scaleApplied);
    }
}

}  // namespace

}  // namespace bl::test
