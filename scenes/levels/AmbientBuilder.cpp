/*
 * Keeps one registered builder function per engine and runs it on a file's ambient data.
 */
#include "scenes/levels/AmbientBuilder.h"

#include <exception>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace bl {

// A repeated call returns the instance already held, so a builder set earlier is kept.
AmbientBuilder& AmbientBuilder::install(Engine& engine) {
    if (auto* a = engine.system<AmbientBuilder>()) return *a;
    return engine.addSystem(std::make_unique<AmbientBuilder>());
}

void AmbientBuilder::build(const AmbientData& ambient, GameObject& root, Engine& engine,
                           const std::string& file) {
    const AmbientBuilder* self = engine.system<AmbientBuilder>();
    if (ambient.empty() || !self || !self->build_) return;
    try {
        self->build_(ambient, root);
    } catch (const std::exception& e) {
        // Catches std::exception only; anything else thrown goes on to the caller.
        engine.log().error(file + ": /ambient: " + e.what());
    }
}

}  // namespace bl
