/*
 * Keeps a table of functions that equip zone objects, held as one system per engine; add() fills
 * it and find() returns a pointer into it, so entries must be added before they are looked up.
 */
#include "scenes/levels/ZoneBehaviours.h"

#include "platform/core/Engine.h"

namespace bl {

ZoneBehaviours& ZoneBehaviours::install(Engine& engine) {
    if (auto* z = engine.system<ZoneBehaviours>()) return *z;
    return engine.addSystem(std::make_unique<ZoneBehaviours>());
}

void ZoneBehaviours::add(std::string name, Attach attach) {
    entries_[std::move(name)] = std::move(attach);
}

const ZoneBehaviours::Attach* ZoneBehaviours::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace bl
