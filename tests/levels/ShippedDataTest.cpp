#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenes/levels/ShippedData.h"
#include "tests/prefs/TempDir.h"

namespace bl::test {
namespace {

namespace fs = std::filesystem;

// A made-up machine: an installed game, a build tree inside a source tree, and a bare copy.
class ShippedDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* dir :
             {"usr/bin", "usr/share/busline/environments", "src/data/environments",
              "src/build/dev/app", "src/build/dev/tests/levels", "copy/bin"})
            fs::create_directories(root() / dir);
    }
    fs::path root() const { return fs::path(dir_.path()); }

  private:
    TempDir dir_;
};

TEST_F(ShippedDataTest, EachProgramFindsTheDataOfItsOwnLayout) {
    const fs::path build = root() / "src/build/dev";
    const fs::path source = root() / "src";
    struct Case {
        std::string exe;
        fs::path expected;
    };
    const std::vector<Case> cases{
        {"usr/bin/busline", root() / "usr/share/busline"},
        {"src/build/dev/app/busline", source / "data"},
        // Four folders down: beyond the walk up, so the build tree's own source.
        {"src/build/dev/tests/levels/busline_levels_tests", source / "data"},
        // Outside the build tree and with no data: the install path, never the source tree.
        {"copy/bin/busline", root() / "copy/share/busline"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShippedData::locate(root() / c.exe, build, source), c.expected) << c.exe;
}

TEST_F(ShippedDataTest, AFolderNamedLikeTheBuildTreeIsNotInsideIt) {
    const fs::path source = root() / "src";
    fs::create_directories(root() / "src/build/dev2/a/b/c");
    EXPECT_EQ(ShippedData::locate(root() / "src/build/dev2/a/b/c/busline", root() / "src/build/dev",
                                  source),
              root() / "src/build/dev2/a/b/share/busline");
    EXPECT_EQ(ShippedData::locate(root() / "src/build/dev2/a/b/c/busline",
                                  root() / "src/build/dev2/", source),
              source / "data");
}

}  // namespace
}  // namespace bl::test
