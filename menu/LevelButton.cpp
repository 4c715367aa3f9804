/*
 * Dresses a level button in one of its looks by changing its named children. Shared helpers find
 * the child or component and throw, naming the button, when it is missing, so a badly built button
 * stops at the first missing piece with the earlier changes kept.
 */
#include "menu/LevelButton.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace bl {

// Callers get a reference and need no null check, because a missing child throws here.
GameObject& LevelButton::part(GameObject& button, const char* name) {
    GameObject* child = button.findChild(name);
    if (!child)
        throw std::runtime_error("level button '" + button.name() + "' has no child \"" + name +
                                 "\"");
    return *child;
}

void LevelButton::setClickable(GameObject& button, bool clickable) {
    // The click is handled by the inner image, not by the button's root object, so that is where
    // it is switched.
    Button* b = part(button, "insideimage").getComponent<Button>();
    if (!b) throw std::runtime_error("\"insideimage\" of '" + button.name() + "' has no button");
    b->setInteractable(clickable);
}

void LevelButton::setStats(GameObject& button, const char* text) {
    Text* t = part(button, "stats").getComponent<Text>();
    if (!t) throw std::runtime_error("\"stats\" of '" + button.name() + "' has no text");
    t->setText(text);
}

// Relative to the current scale, so a second visit of the same mode grows or shrinks again.
void LevelButton::grow(GameObject& button, float delta) {
    // The delta is added on each axis: a scale of 1.0 becomes 0.9 for a played level and 1.1 for
    // the next one.
    button.transform().setLocalScale(button.transform().localScale() + glm::vec3(delta));
}

void LevelButton::showPlayed(GameObject& button) {
    setClickable(button, true);
    part(button, "rewardbutton").setActive(false);
    part(button, "locked").setActive(false);
    setStats(button, "played");
    grow(button, -0.1f);
}

void LevelButton::showNext(GameObject& button) {
    setClickable(button, true);
    grow(button, 0.1f);
    GameObject& stroke = part(button, "stroke");
    Animator* animator = stroke.getComponent<Animator>();
    if (!animator)
        throw std::runtime_error("\"stroke\" of '" + button.name() + "' has no animator");
    animator->setEnabled(true);
    // The first child is taken by position, not by name, so the order of the stroke's children
    // matters.
    stroke.child(0).setActive(true);
    part(button, "rewardbutton").setActive(false);
    part(button, "locked").setActive(false);
    setStats(button, "play");
}

void LevelButton::showLocked(GameObject& button) {
    // This look leaves the scale and the stroke alone.
    setClickable(button, false);
    part(button, "rewardbutton").setActive(true);
    setStats(button, "locked");
    part(button, "locked").setActive(true);
}

}  // namespace bl
