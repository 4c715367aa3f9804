/*
 * Drives the selector component through its handlers and checks the prefs keys they write and the
 * object chosen for the current bus. typecustom sets the open kind, which the later select calls
 * depend on, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "customization/customizationnew.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

class SelectorTest : public EngineFixture {
  protected:
    void SetUp() override {
        loadScene([this](Scene& s) {
            GameObject& root = s.createRoot("selector");
            c = &root.addComponent<customizationnew>();
            // One empty slot for each of three buses; select() fills the slot that "currentbus"
            // names.
            for (int b = 0; b < 3; ++b) c->vehicle.emplace_back();
            for (int i = 0; i < 4; ++i) {
                c->vehicleTexture.push_back(&root.createChild("texture" + std::to_string(i)));
                c->vehicleRim.push_back(&root.createChild("rim" + std::to_string(i)));
            }
        });
    }
    customizationnew* c = nullptr;
};

TEST_F(SelectorTest, SelectRecordsTheChoiceOfTheOpenKind) {
    c->select(2);  // no kind open yet
    EXPECT_EQ(prefs.getInt("index"), 2);
    EXPECT_FALSE(c->vehicle[0]);

    c->typecustom("paint");  // not a kind word
    c->select(1);
    EXPECT_EQ(prefs.getInt("index"), 1);
    EXPECT_FALSE(c->vehicle[0]);

    prefs.setInt("currentbus", 2);
    c->typecustom("rim");
    c->select(3);
    EXPECT_EQ(prefs.getString("type"), "rim");
    // Bus 2 and item 3 of the open kind put "rim3" in slot 2.
    EXPECT_EQ(c->vehicle[2]->name(), "rim3");
}

TEST_F(SelectorTest, SelectAndBuyKeys) {
    c->typecustom("texture");
    c->Select(4);
    EXPECT_EQ(prefs.getInt("selected0texture"), 4);
    prefs.setInt("currentbus", 1);  // the garage's bus when no menu ran
    // The two bus keys differ on purpose: the 3 in "selected3flag" comes from this one, while
    // "buyrim14" is bus 1 from "currentbus" followed by item 4.
    prefs.setInt("currentbus1", 3);
    c->typecustom("flag");
    c->Selecttex(5);
    EXPECT_EQ(prefs.getInt("selected3flag"), 5);
    c->buyrim(4);
    EXPECT_EQ(prefs.getInt("buyrim14"), 4);
    c->buytex(2);
    EXPECT_EQ(prefs.getInt("buytex12"), 2);
}

}  // namespace
}  // namespace bl::test
