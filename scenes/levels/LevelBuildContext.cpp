/*
 * Looks up a level's objects by name for the zone behaviours, from the names `remember` gathers as
 * the builder makes them.
 */
#include "scenes/levels/LevelBuildContext.h"

#include <stdexcept>

#include "platform/core/GameObject.h"

namespace bl {

void LevelBuildContext::remember(GameObject& object) {
    // `emplace` keeps the first object when a name comes twice.
    named_.emplace(object.name(), Ref<GameObject>(object));
}

GameObject& LevelBuildContext::object(std::string_view name) const {
    auto it = named_.find(name);
    // An empty reference counts as missing, just like an unknown name.
    if (it == named_.end() || !it->second)
        throw std::out_of_range("no object named '" + std::string(name) + "' in this level");
    return *it->second;
}

std::vector<Ref<GameObject>> LevelBuildContext::objects(const nlohmann::json& names) const {
    if (!names.is_array()) throw std::invalid_argument("expected a list of object names");
    std::vector<Ref<GameObject>> out;
    for (const auto& n : names) {
        if (!n.is_string()) throw std::invalid_argument("expected a list of object names");
        // One unknown name fails the whole list.
        out.emplace_back(object(n.get<std::string>()));
    }
    return out;
}

}  // namespace bl
