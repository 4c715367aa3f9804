/*
 * Checks the errors that replace silent misuse: an index outside an array, and a system or service
 * the engine does not have. It also checks that class-wide values return to their initial ones
 * when another engine is constructed, so state from one engine does not leak into the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/CheckedAccess.h"
#include "platform/core/ClassWide.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

TEST(CheckedAccessTest, InsideTheArrayGivesTheEntryOutsideNamesArrayAndIndex) {
    std::vector<int> prices{10, 20, 30};
    // The result is a reference to the entry, so it can be assigned through.
    CheckedAccess::at(prices, 2, "busprice") = 35;
    EXPECT_EQ(prices[2], 35);
    const std::array<const char*, 2> keys{"a", "b"};
    EXPECT_STREQ(CheckedAccess::at(keys, 1, "keys"), "b");
    struct Case {
        long long index;
        std::string message;
    };
    // 3 is the first index past the end. 4294967296 is 2^32, which would become 0 and pass if it
    // were cut to 32 bits before the check.
    for (const Case& c : {Case{3, "IndexError: index 3 is outside busprice (3 entries)"},
                          Case{-1, "IndexError: index -1 is outside busprice (3 entries)"},
                          Case{4294967296, "index 4294967296 is outside busprice"}}) {
        try {
            CheckedAccess::at(prices, c.index, "busprice");
            ADD_FAILURE() << c.index << " was let through";
        } catch (const IndexError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    std::vector<int> empty;
    EXPECT_THROW(CheckedAccess::at(empty, 0, "empty"), IndexError);
}

// Holds class-wide values with known initial ones, 0 and "none", for the reset test.
struct Counted {
    static inline ClassWide<int> count{0};
    static inline ClassWide<std::string> last{"none"};
};

class ClassStateTest : public EngineFixture {};

TEST_F(ClassStateTest, ASecondEngineStartsWithTheFirstValues) {
    Counted::count = 7;
    Counted::last = std::string("bus3");
    // Constructing it is enough to reset the values, even while the fixture's engine still exists.
    Engine second;
    EXPECT_EQ(Counted::count, 0);
    EXPECT_EQ(Counted::last.get(), "none");
}

TEST_F(ClassStateTest, AMissingSystemOrServiceIsAClearError) {
    // Declared here and added to no engine, so the lookup has to fail and name the type.
    struct Absent : EngineSystem {};
    try {
        engine->requireSystem<Absent>();
        ADD_FAILURE() << "no error";
    } catch (const MissingSystemError& e) {
        EXPECT_NE(std::string(e.what()).find("Absent is not part of this engine"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(engine->service<Counted>(), MissingSystemError);
}

}  // namespace
}  // namespace bl::test
