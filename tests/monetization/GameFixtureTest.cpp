#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

// A fixture made by hand, outside a test's own set-up.
class LooseFixture : public GameFixture {
  public:
    using GameFixture::analytics;
    using GameFixture::analyticsPath;
    using GameFixture::dataDir;
    void TestBody() override {}
};

// Two fixtures alive at once (as two test runs in parallel are) write separate event logs, and
// each takes its folder with it.
TEST(GameFixtureFiles, EachFixtureWritesItsOwnEventLogAndRemovesIt) {
    auto first = std::make_unique<LooseFixture>();
    auto second = std::make_unique<LooseFixture>();
    ASSERT_NE(first->analyticsPath, second->analyticsPath);
    EXPECT_EQ(std::filesystem::path(first->analyticsPath).parent_path(), first->dataDir.path());
    first->analytics().logEvent("Setting");
    second->analytics().logEvent("Select_Bus");
    second->analytics().logEvent("Select_Mode");
    EXPECT_EQ(Analytics::readEventLog(first->analyticsPath).size(), 1u);
    EXPECT_EQ(Analytics::readEventLog(second->analyticsPath).size(), 2u);
    const std::string folders[] = {first->dataDir.path(), second->dataDir.path()};
    first.reset();
    second.reset();
    for (const auto& folder : folders) EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

}  // namespace
}  // namespace bl::test
