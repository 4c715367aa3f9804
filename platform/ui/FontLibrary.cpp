/*
 * Caches fonts by name; the map keeps ownership of what it hands out.
 */
#include "platform/ui/FontLibrary.h"

#include "platform/core/Log.h"

namespace bl {

const Font* FontLibrary::get(const std::string& name) {
    auto it = fonts_.find(name);
    if (it != fonts_.end()) return it->second.get();
    std::string error;
    auto font = Font::load(directory_ + "/" + name + ".ttf", error);
    if (!font) log_.error(error);
    // A failed load stores null too, so it is not retried.
    return fonts_.emplace(name, std::move(font)).first->second.get();
}

}  // namespace bl
