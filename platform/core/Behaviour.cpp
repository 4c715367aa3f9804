/*
 * Applies a behaviour's enabled switch and forwards its routines and delayed calls to the engine's
 * routine runner, passing the behaviour itself as their owner. Nearly everything here goes through
 * the object and engine pointers, so a behaviour must be attached before these methods are called.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeName.h"

namespace bl {

bool Behaviour::isActiveAndEnabled() const {
    return activeAndEnabled_;
}

std::string Behaviour::typeName() const {
    return TypeName::of(*this);
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Set before the engine is called, so callbacks run from there already see the new state.
    // Enabling under an inactive parent leaves this false.
    activeAndEnabled_ = enabled && gameObject_->activeInHierarchy();
    Engine& e = engine();
    // While the engine is building, only the flags change; no activation or deactivation is
    // requested here.
    if (e.building()) return;
    if (enabled) {
        e.loadAndActivate(*this);
    } else {
        e.deactivateBehaviour(*this);
    }
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    // Tests the object, not `enabled_`: a disabled behaviour on an active object can still start
    // routines.
    if (!gameObject_->activeInHierarchy() || gameObject_->destroyRequested()) {
        engine().log().error("Routine of " + typeName() + " could not start: object '" +
                             gameObject_->name() + "' is inactive");
        return {};
    }
    return engine().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(const RoutineHandle& handle) {
    engine().routines().stop(handle);
}

void Behaviour::stopAllRoutines() {
    engine().routines().stopAll(*this);
}

void Behaviour::invoke(const std::string& name, double delaySeconds, std::function<void()> fn) {
    engine().routines().invoke(*this, name, delaySeconds, std::move(fn));
}

void Behaviour::invokeRepeating(const std::string& name, double delaySeconds, double every,
                                std::function<void()> fn) {
    // The same call as `invoke`, with the repeat period added as the last argument.
    engine().routines().invoke(*this, name, delaySeconds, std::move(fn), every);
}

void Behaviour::cancelInvoke(const std::string& name) {
    engine().routines().cancelInvoke(*this, name);
}

bool Behaviour::isInvoking(const std::string& name) const {
    return engine().routines().isInvoking(*this, name);
}

}  // namespace bl
