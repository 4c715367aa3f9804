/*
 * Rebuilds the captioned profile lines from the typed text each frame and saves them through
 * store, so no confirm step is needed. Avatar, flag and logo choices share pictureChoice, which
 * saves the index and copies the picked picture to display slot 0, 1 or 2.
 */
#include "menu/playerprofile.h"

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/SaveKeys.h"

namespace bl {

void playerprofile::onFirstFrame() {
    pp = this;
}

void playerprofile::everyFrame() {
    show_name->setText(kDriverCaption + Name->text());
    show_age->setText(kCompanyCaption + age->text());
    savename();
}

void playerprofile::store(const char* key, const std::string& value) {
    PrefStore& prefs = engine().prefs();
    // The type is tested too, so a key not held as a string is written even if the text matches.
    // The saved text includes the caption, as in "Driver Name : Ann".
    if (prefs.typeOf(key) == PrefStore::Type::String && prefs.getString(key) == value) return;
    prefs.setString(key, value);
}

void playerprofile::savename() {
    store(SaveKeys::kDriverName, show_name->text());
    store(SaveKeys::kCompanyName, show_age->text());
}

void playerprofile::choose(int index) {
    // Hiding every page first leaves the chosen one as the only page on.
    for (auto& page : item) page->setActive(false);
    CheckedAccess::at(item, index, "item")->setActive(true);
}

void playerprofile::pictureChoice(const char* key, const std::vector<Ref<Image>>& list, int display,
                                  int index) {
    // A choice the list does not have is refused before it can reach the saves.
    CheckedAccess::check(list.size(), index, key);
    PrefStore& prefs = engine().prefs();
    prefs.setInt(key, index);
    const Image& chosen = *CheckedAccess::at(list, prefs.getInt(key), key);
    Image* shown = CheckedAccess::at(chngeimage, display, "chngeimage")->getComponent<Image>();
    shown->setSprite(chosen.sprite());
    shown->setColor(chosen.color());
    // Child 0 of an entry is its selection mark, so each entry needs at least one child.
    for (const auto& entry : list) entry->gameObject().child(0).setActive(false);
    CheckedAccess::at(list, index, key)->gameObject().child(0).setActive(true);
}

void playerprofile::selectavatar(int index) {
    pictureChoice(SaveKeys::kAvatar, avatar, 0, index);
}

void playerprofile::selectflag(int index) {
    pictureChoice(SaveKeys::kFlag, country, 1, index);
}

void playerprofile::selectlogo(int index) {
    pictureChoice(SaveKeys::kLogo, logo, 2, index);
}

}  // namespace bl
