/*
 * Recolours each tab every frame from whether the page at its index is active.
 */
#include "scenes/ProfileTabs.h"

#include "platform/ui/Image.h"

namespace bl {

void ProfileTabs::everyFrame() {
    for (std::size_t i = 0; i < tabs.size() && i < pages.size(); ++i)
        tabs[i]->setColor(pages[i]->activeSelf() ? open : closed);
}

}  // namespace bl
