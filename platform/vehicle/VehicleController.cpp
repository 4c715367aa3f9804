/*
 * Turns driver inputs into forces on a Bullet raycast vehicle and copies the wheel poses back to
 * the visible wheels. Activation builds the Bullet vehicle once and registers it with the physics
 * world; deactivation only unregisters it, so a later activation reuses it. Each physics step
 * settles inputs, gear and fuel feed in that order, because the drive force depends on all three,
 * then sets wheel forces, steering and resistance. The vehicle package must be installed before a
 * controller loads, since its settings and player slot are used here.
 */
#include "platform/vehicle/VehicleController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/BusRaycastVehicle.h"
#include "platform/vehicle/OpponentDriver.h"
#include "platform/vehicle/VehiclePackage.h"
#include "platform/vehicle/WheelRaycaster.h"

namespace bl {

namespace {

// Rigid body velocities are in m/s and the public speeds in km/h: multiply by this to go out,
// divide to come in.
constexpr float kKmh = 3.6f;
constexpr float kHoldSpeed = 0.5f;  // m/s: below this, no throttle means parked
constexpr float kGravity = 9.81f;

}  // namespace

// The rigid body goes on before the controller because `body()` throws without one. The tank
// starts full at the tuned capacity, replacing the controller's own default.
VehicleController& VehicleController::addTo(GameObject& bus, const VehicleTuning& tuning) {
    Rigidbody& rb = bus.addComponent<Rigidbody>(tuning.mass);
    rb.setDamping(0.0f, 0.2f);
    rb.setSleepAllowed(false);
    bus.createChild("Chassis").addComponent<BoxCollider>(tuning.chassisSize, tuning.chassisCenter);
    VehicleController& vc = bus.addComponent<VehicleController>();
    vc.tuning = tuning;
    vc.fuelTankCapacity = tuning.fuelCapacity;
    vc.fuelTank = tuning.fuelCapacity;
    return vc;
}

// `world_` is null after a deactivation, so an action already removed is not removed again.
VehicleController::~VehicleController() {
    if (world_ && vehicle_) world_->removeAction(*vehicle_);
}

Rigidbody& VehicleController::body() const {
    Rigidbody* rb = gameObject().getComponent<Rigidbody>();
    if (!rb) throw std::logic_error("vehicle '" + gameObject().name() + "' has no rigid body");
    return *rb;
}

// Sets the engine flag directly, so `onEngineStarted` does not fire for an engine that runs from
// the start. A false setting leaves `engineRunning` as it was.
void VehicleController::onLoad() {
    VehiclePackage& package = VehiclePackage::of(engine());
    automaticGear = package.settings().automaticGear;
    if (package.settings().runEngineAtAwake) engineRunning = true;
}

void VehicleController::onActivate() {
    // Comes first so that a vehicle tied to a destroyed body is discarded and the next line builds
    // a fresh one on the present body.
    dropVehicleWithoutBody();
    if (!vehicle_) buildVehicle();
    findWheelObjects();
    world_ = &PhysicsWorld::of(engine());
    world_->addAction(*vehicle_);
    // A vehicle with an opponent driver is never the player's, whatever its flag says.
    if (gameObject().getComponent<OpponentDriver>()) playerVehicle = false;
    if (playerVehicle) VehiclePackage::of(engine()).setPlayerVehicle(this);
}

void VehicleController::onDeactivate() {
    if (world_ && vehicle_) world_->removeAction(*vehicle_);
    world_ = nullptr;
    VehiclePackage& package = VehiclePackage::of(engine());
    // Another vehicle may have taken the player slot since; only clear it while it still points
    // here.
    if (package.playerVehicle() == this) package.setPlayerVehicle(nullptr);
}

// May run after a normal deactivation: with `world_` already null and the player slot released,
// the second pass changes nothing.
void VehicleController::onDestroy() {
    onDeactivate();
}

// Later changes to the suspension and wheel values in `tuning` do not reach the built vehicle. The
// per-step code still indexes `tuning.wheels` by Bullet's wheel number, so that list must keep its
// length and order from here on.
void VehicleController::buildVehicle() {
    Rigidbody& rb = body();
    rb.setSleepAllowed(false);
    PhysicsWorld& world = PhysicsWorld::of(engine());
    btRaycastVehicle::btVehicleTuning t;
    t.m_suspensionStiffness = tuning.suspensionStiffness;
    t.m_suspensionCompression = tuning.dampingCompression;
    t.m_suspensionDamping = tuning.dampingRelaxation;
    t.m_maxSuspensionTravelCm = tuning.suspensionTravelCm;
    t.m_frictionSlip = tuning.frictionSlip;
    t.m_maxSuspensionForce = tuning.maxSuspensionForce;
    // The vehicle keeps a plain pointer to the raycaster, so the raycaster is made first and must
    // outlive it.
    raycaster_ = std::make_unique<WheelRaycaster>(world.bulletWorld(), rb.bulletBody());
    vehicle_ = std::make_unique<BusRaycastVehicle>(t, &rb.bulletBody(), raycaster_.get());
    vehicleBody_ = rb;
    // Axis indices for right, up and forward: x, y and z. The suspension rays below point down
    // along -y to match.
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (const WheelSpec& w : tuning.wheels) {
        btWheelInfo& info = vehicle_->addWheel(
            BulletConvert::toBt(w.connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
            tuning.suspensionRestLength, tuning.wheelRadius, t, w.steered);
        info.m_rollInfluence = tuning.rollInfluence;
    }
}

float VehicleController::speed() const {
    return glm::dot(body().velocity(), transform().forward()) * kKmh;
}

// Adds only the difference along the forward axis, so sideways and vertical motion stay as they
// are. At 4 m/s, `setSpeed(36)` adds 36 / 3.6 - 4 = 6 m/s.
void VehicleController::setSpeed(float kmh) {
    Rigidbody& rb = body();
    const glm::vec3 f = transform().forward();
    const float now = glm::dot(rb.velocity(), f);
    rb.addForce(f * (kmh / kKmh - now), ForceMode::VelocityChange);
}

void VehicleController::startEngine() {
    if (engineRunning) return;
    engineRunning = true;
    if (onEngineStarted) onEngineStarted();
}

void VehicleController::killEngine() {
    if (!engineRunning) return;
    engineRunning = false;
    // Cleared here as well so that readers see no feed before the next physics step works it out
    // again.
    fuelInput = 0.0f;
    if (onEngineStopped) onEngineStopped();
}

void VehicleController::toggleEngine() {
    if (engineRunning) {
        killEngine();
    } else {
        startEngine();
    }
    // Fires after the started or stopped hook, with the state already changed.
    if (onEngineToggled) onEngineToggled(engineRunning);
}

void VehicleController::changeGear(int gear) {
    gear = std::clamp(gear, -1, gearCount() - 1);
    // The automatic gearbox calls this on every step, so an unchanged gear must return before the
    // hook.
    if (gear == currentGear) return;
    currentGear = gear;
    if (onGearChanged) onGearChanged(gear);
}

// A path that finds nothing still takes a slot, which keeps each index equal to its wheel number.
void VehicleController::findWheelObjects() {
    wheelObjects_.clear();
    for (const std::string& path : wheelPaths)
        wheelObjects_.emplace_back(gameObject().findPath(path));
}

void VehicleController::everyFrame() {
    dropVehicleWithoutBody();
    if (!vehicle_) return;
    // The path list may be shorter or longer than the wheel list; only pairs that exist in both
    // are posed.
    const int n = std::min(vehicle_->getNumWheels(), static_cast<int>(wheelObjects_.size()));
    for (int i = 0; i < n; ++i) {
        GameObject* wheel = wheelObjects_[static_cast<std::size_t>(i)].get();
        if (!wheel) continue;
        // Bullet's own wheel pose: chassis pose, suspension length, steering and spin.
        // Bullet's pose update clears the wheel's ground contact; keep what the last step found,
        // or a bus drawing its wheels never holds itself on a slope.
        const bool contact = vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact;
        vehicle_->updateWheelTransform(i, false);
        vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact = contact;
        const btTransform& w = vehicle_->getWheelTransformWS(i);
        wheel->transform().setPositionAndRotation(BulletConvert::toGlm(w.getOrigin()),
                                                  BulletConvert::toGlm(w.getRotation()));
    }
}

int VehicleController::wheelsOnGround() const {
    if (!vehicle_) return 0;
    int n = 0;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i)
        if (vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact) ++n;
    return n;
}

// Without control the result is half brake and nothing else, which also lets the parking hold
// engage once the vehicle stops.
VehicleInputs VehicleController::effectiveInputs() const {
    if (!canControl) return VehicleInputs{0.0f, 0.5f, 0.0f, 0.0f, 0.0f};
    VehicleInputs in = inputs_;
    VehiclePackage& package = VehiclePackage::of(engine());
    if (playerVehicle && package.settings().inputSource == VehicleInputSource::KeyboardGamepad) {
        // Without the mobile controls the desktop devices drive the player vehicle directly.
        auto on = [&](DrivingButton b) { return package.held(b) ? 1.0f : 0.0f; };
        // From here each field of `in` is overwritten, so values given to `setInputs` have no
        // effect on the player vehicle in this mode.
        in.throttle = std::max(on(DrivingButton::Gas), package.gasAxis());
        in.brake = std::max(on(DrivingButton::Brake), package.brakeAxis());
        // Left and right held together cancel out. A key plus a full axis can reach 2, which the
        // clamp below brings back to 1.
        in.steer = on(DrivingButton::Right) - on(DrivingButton::Left) + package.steerAxis();
        in.handbrake = on(DrivingButton::Handbrake);
        in.nitro = on(DrivingButton::Nitro);
    }
    in.throttle = std::clamp(in.throttle, 0.0f, 1.0f);
    in.brake = std::clamp(in.brake, 0.0f, 1.0f);
    in.steer = std::clamp(in.steer, -1.0f, 1.0f);
    in.handbrake = std::clamp(in.handbrake, 0.0f, 1.0f);
    in.nitro = std::clamp(in.nitro, 0.0f, 1.0f);
    return in;
}

void VehicleController::dropVehicleWithoutBody() {
    if (!vehicle_ || vehicleBody_) return;
    if (world_) world_->removeAction(*vehicle_);
    // The vehicle goes before the raycaster it points to. Nothing is rebuilt here; that waits for
    // the next activation.
    vehicle_.reset();
    raycaster_.reset();
}

void VehicleController::everyPhysicsStep() {
    // Before the world's step, so Bullet never steps a vehicle whose body was destroyed.
    dropVehicleWithoutBody();
    if (!vehicle_ || body().isKinematic()) return;
    const VehicleInputs in = effectiveInputs();
    const float forward = glm::dot(body().velocity(), transform().forward());
    chooseGear(forward);
    // Must precede `driveForce` and the hold test, which both read the `fuelInput` it sets.
    burnFuel(in.throttle);
    const float drive = driveForce(forward, fuelInput, in.nitro);
    const bool parked = std::abs(forward) < kHoldSpeed && drive == 0.0f && wheelsOnGround() > 0;
    // With the throttle fed, a parked vehicle is held only if the brake is on too.
    const bool hold = parked && (in.brake > 0.0f || fuelInput == 0.0f);
    applyWheels(drive, in.brake, in.handbrake, hold);
    if (hold) holdOnSlope();
    applySteering(in.steer, forward);
    applyResistance(forward);
}

void VehicleController::chooseGear(float forward) {
    if (!automaticGear || semiAutomaticGear || currentGear < 0) return;
    const float band = std::max(maxspeed / kKmh, 1.0f) / static_cast<float>(gearCount());
    changeGear(std::clamp(static_cast<int>(std::max(forward, 0.0f) / band), 0, gearCount() - 1));
}

// A stopped engine, an empty tank or neutral cuts the feed, and with it the drive. Only throttle
// uses fuel: 250 litres at 0.05 per second last 5000 s at full feed.
void VehicleController::burnFuel(float throttle) {
    const bool feeds = engineRunning && fuelTank > 0.0f && !neutralGear;
    fuelInput = feeds ? throttle : 0.0f;
    const float dt = static_cast<float>(engine().time().fixedDeltaTime());
    fuelTank = std::max(0.0f, fuelTank - fuelInput * tuning.fuelPerSecond * dt);
}

float VehicleController::driveForce(float forward, float throttle, float nitro) const {
    if (throttle <= 0.0f) return 0.0f;
    const bool reverse = currentGear < 0;
    const float along = reverse ? -forward : forward;
    float cap = reverse ? tuning.maxReverseKmh / kKmh : maxspeed / kKmh;
    // Each semi-automatic gear has its share of the top speed: gear 2 of six allows 3/6, so 50 of
    // 100 km/h.
    if (!reverse && semiAutomaticGear)
        cap = std::min(cap, cap * static_cast<float>(currentGear + 1) / gearCount());
    // Falls from 1 to 0 over the last `governorBand` below the cap: 0.75 m/s under it, with a band
    // of 1.5, leaves half the force. Above the cap it stays 0 and does not brake.
    const float governor = std::clamp((cap - along) / tuning.governorBand, 0.0f, 1.0f);
    const float ratio = tuning.gearRatios[static_cast<std::size_t>(std::max(currentGear, 0))];
    const float gearForce =
        tuning.maxDriveForce * (semiAutomaticGear || !automaticGear ? ratio : 1.0f);
    // Force is power over speed, limited by the gear. With the defaults and ratio 1, 60000 N holds
    // up to 5.5 m/s, and 10 m/s leaves 33000 N. The 2 m/s floor avoids dividing by zero at a
    // standstill.
    const float f = std::min(gearForce, tuning.maxPower / std::max(std::abs(forward), 2.0f));
    const float boost = 1.0f + (tuning.nitroForceFactor - 1.0f) * nitro;
    return throttle * f * boost * governor * (reverse ? -1.0f : 1.0f);
}

void VehicleController::applyWheels(float drive, float brake, float handbrake, bool hold) {
    const float dt = static_cast<float>(engine().time().fixedDeltaTime());
    const int n = vehicle_->getNumWheels();
    // Tuned forces are totals for the vehicle, so each is divided among the wheels that share it.
    int powered = 0;
    for (const WheelSpec& w : tuning.wheels) powered += w.powered ? 1 : 0;
    int handbraked = 0;
    for (const WheelSpec& w : tuning.wheels) handbraked += w.handbrake ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        const WheelSpec& w = tuning.wheels[static_cast<std::size_t>(i)];
        // Bullet's brake is an impulse per step, and it ignores braking while a wheel drives.
        float brakeImpulse = brake * tuning.brakeForce / n * dt;
        if (w.handbrake && handbraked > 0)
            brakeImpulse += handbrake * tuning.handbrakeForce / handbraked * dt;
        // The larger of the two, not the sum: the hold sets a minimum and a stronger brake stays
        // as it is.
        if (hold) brakeImpulse = std::max(brakeImpulse, tuning.holdForce / n * dt);
        const bool braking = brakeImpulse > 0.0f;
        // Any brake impulse on a wheel, however light, takes away its drive for this step.
        const float engineForce = !braking && w.powered && powered > 0 ? drive / powered : 0.0f;
        vehicle_->applyEngineForce(engineForce, i);
        vehicle_->setBrake(brakeImpulse, i);
    }
}

void VehicleController::holdOnSlope() {
    // Bullet integrates gravity before the wheels' friction acts, so a braked vehicle on a slope
    // still slides a little every step. Cancel the downhill pull while parked.
    Rigidbody& rb = body();
    const glm::vec3 g = PhysicsWorld::of(engine()).gravity();
    const glm::vec3 n = transform().up();
    // Removes the part of gravity along the vehicle's up axis, leaving the pull along its floor,
    // and pushes back against that. On level ground this is zero; at 5 degrees 12000 kg needs
    // about 10260 N. `tuning.mass` has to match the rigid body's mass.
    rb.addForce(-(g - n * glm::dot(g, n)) * tuning.mass);
}

void VehicleController::applySteering(float steer, float forward) {
    const float dt = static_cast<float>(engine().time().fixedDeltaTime());
    // The lock narrows with speed up to 30 m/s. At 15 m/s the fade is 0.5, so 35 degrees become 35
    // * (1 - 0.5 * 0.65) = 23.6.
    const float fade = std::clamp(std::abs(forward) / 30.0f, 0.0f, 1.0f);
    const float lock = tuning.maxSteerAngle * (1.0f - fade * (1.0f - tuning.highSpeedSteerFactor));
    const float target = steer * lock;
    // `steerAngle_` is kept in degrees and moves by a limited amount per step: 2.5 * 35 * 0.02 =
    // 1.75 degrees for a 0.02 s step.
    const float maxChange = tuning.steerRate * tuning.maxSteerAngle * dt;
    steerAngle_ += std::clamp(target - steerAngle_, -maxChange, maxChange);
    const float radians = glm::radians(steerAngle_);
    for (int i = 0; i < vehicle_->getNumWheels(); ++i)
        if (tuning.wheels[static_cast<std::size_t>(i)].steered)
            vehicle_->setSteeringValue(radians, i);
}

void VehicleController::applyResistance(float forward) {
    Rigidbody& rb = body();
    const glm::vec3 v = rb.velocity();
    const float speedSq = glm::dot(v, v);
    glm::vec3 force(0.0f);
    // Drag acts against the whole velocity, sideways included, and grows with its square: 20 m/s
    // gives 3.4 * 400 = 1360 N.
    if (speedSq > 1e-6f) force -= v * std::sqrt(speedSq) * tuning.dragCoefficient;
    if (wheelsOnGround() > 0) {
        // Rolling resistance fades in over the first 0.5 m/s so it cannot reverse a vehicle.
        const float roll = tuning.rollingResistance * tuning.mass * kGravity *
                           std::clamp(std::abs(forward) / kHoldSpeed, 0.0f, 1.0f);
        force -= transform().forward() * (forward >= 0.0f ? roll : -roll);
    }
    rb.addForce(force);
}

}  // namespace bl
