/*
 * Checks that UiComponentKinds sorts components into the same parts as dynamic_cast would, null
 * results included. One instance classifies objects of several types, each type twice, so answers
 * for a type already seen are tested as well as first ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiComponentKinds.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

namespace {

// A game's own button with a second base in front of its Behaviour, so the Behaviour base does
// not start the object.
struct Tally {
    // Being virtual, this gives Tally its own place at the front of TallyButton, so a Behaviour
    // pointer to such an object differs from the object's start.
    virtual ~Tally() = default;
    int count = 0;
};
class TallyButton : public Tally, public Button {};
class Plain : public Behaviour {};

class UiComponentKindsTest : public EngineFixture {};

TEST_F(UiComponentKindsTest, EveryKindIsWhatDynamicCastFindsAndStaysSoForLaterObjectsOfAType) {
    UiComponentKinds kinds;
    std::vector<Behaviour*> components;
    // The second round creates new objects of the same types, so a pointer kept from the first
    // object would be wrong for the second.
    for (int round = 0; round < 2; ++round) {
        GameObject& g = engine->createObject("ui" + std::to_string(round));
        components.push_back(&g.addComponent<RectTransform>());
        components.push_back(&g.addComponent<Image>());
        components.push_back(&g.addComponent<Text>("hi"));
        components.push_back(&g.addComponent<Slider>(0.0f, 1.0f, 0.5f));
        components.push_back(&g.addComponent<Button>());
        components.push_back(&g.addComponent<TallyButton>());
        components.push_back(&g.addComponent<TextField>());
        components.push_back(&g.addComponent<Plain>());
    }
    for (Behaviour* c : components) {
        SCOPED_TRACE(typeid(*c).name());
        const UiComponentKinds::Parts p = kinds.of(*c);
        // Comparing addresses, not just whether a part exists, also catches a wrong base offset
        // for TallyButton. For Plain all four must be null.
        EXPECT_EQ(p.rect, dynamic_cast<RectTransform*>(c));
        EXPECT_EQ(p.graphic, dynamic_cast<Graphic*>(c));
        EXPECT_EQ(p.button, dynamic_cast<Button*>(c));
        EXPECT_EQ(p.slider, dynamic_cast<Slider*>(c));
    }
}

}  // namespace

}  // namespace bl::test
