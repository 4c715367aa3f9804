/*
 * Makes the two buttons that switch between the garage page and a page of its own. Each handler
 * plays the click, hides the page it is on and then shows the other, so the two directions mirror
 * each other.
 */
#include "scenes/GarageSubPage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "scenes/UiKit.h"
#include "shell/SoundManager.h"

namespace bl {

void GarageSubPage::click() {
    // Menu buttons click before they act.
    if (SoundManager::_SoundManager) SoundManager::_SoundManager->playButtonClickSound();
}

Button& GarageSubPage::opener(UiKit& kit, GameObject& garage, GameObject& page,
                              const std::string& name, const std::string& label, glm::vec2 anchor,
                              glm::vec2 position) {
    Button& open = kit.button(garage, name, label, anchor, position, {330, 90});
    // The handler runs long after this function has returned, so it captures its own Ref copies
    // rather than the reference parameters.
    Ref<GameObject> from(garage), to(page);
    open.bind(name, "", [from, to](const std::string&) {
        click();
        from->setActive(false);
        to->setActive(true);
    });
    return open;
}

Button& GarageSubPage::back(UiKit& kit, GameObject& page, GameObject& garage,
                            const std::string& name) {
    Button& back = kit.button(page, name, "Back", {0, 1}, {0, 0}, {260, 100});
    Ref<GameObject> from(page), to(garage);
    back.bind(name, "", [from, to](const std::string&) {
        click();
        from->setActive(false);
        to->setActive(true);
    });
    // The panel keeps the button's address, and the button is a child of the same page.
    page.addComponent<FocusPanel>(&back);
    return back;
}

}  // namespace bl
