/*
 * Emits particles in a cone, moves them under gravity and removes them when their lifetime is
 * over. everyFrame() passes game time to simulate(), which ages the live particles first and then
 * emits new ones through emit(), as play() does for the burst. Activation registers the object
 * with the render system, which reads the particles from there; deactivation and destruction take
 * it off that list.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace bl {

ParticleSystem::~ParticleSystem() {
    if (system_) system_->particleSystems().remove(this);
}

// Restarts the emission clock but keeps particles still alive from an earlier play, and these
// count towards maxParticles.
void ParticleSystem::play() {
    emitting_ = true;
    elapsed_ = 0.0f;
    carry_ = 0.0f;
    emit(settings_.burst);
}

void ParticleSystem::stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::onActivate() {
    system_ = engine().system<RenderSystem>();
    if (system_) system_->particleSystems().add(this);
    // Seeded per object so runs repeat without touching the game's random source.
    rng_ = 0x9e3779b9u ^ static_cast<std::uint32_t>(gameObject().instanceId() * 2654435761u);
    if (settings_.playOnActivate) play();
}

void ParticleSystem::onDeactivate() {
    if (system_) system_->particleSystems().remove(this);
    system_ = nullptr;
    stop(true);
}

void ParticleSystem::everyFrame() {
    simulate(static_cast<float>(engine().time().deltaTime()));
}

// A xorshift step; the low 24 bits divided by 2^24 fit a float exactly, so the result is at least
// 0 and below 1.
float ParticleSystem::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xffffff) / static_cast<float>(0x1000000);
}

void ParticleSystem::emit(int count) {
    const glm::vec3 origin = transform().position();
    const glm::vec3 up = transform().up();
    // The helper axis must not be parallel to up, or the cross product has no length to normalize.
    // An upright object has up.y = 1 and so takes the X axis.
    const glm::vec3 side = std::abs(up.y) < 0.9f ? glm::normalize(glm::cross(up, {0, 1, 0}))
                                                 : glm::normalize(glm::cross(up, {1, 0, 0}));
    const glm::vec3 side2 = glm::cross(up, side);
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles;
         ++i) {
        // The square root keeps directions from crowding around the axis: a draw of 0.25 gives
        // half the spread, 17.5 of 35 degrees.
        const float cone = glm::radians(settings_.spreadDegrees) * std::sqrt(random01());
        const float around = glm::two_pi<float>() * random01();
        const glm::vec3 dir = up * std::cos(cone) +
                              (side * std::cos(around) + side2 * std::sin(around)) * std::sin(cone);
        const auto& colors = settings_.colors;
        const glm::vec4 color =
            colors.empty()
                ? glm::vec4(1.0f)
                : colors[static_cast<std::size_t>(random01() * colors.size()) % colors.size()];
        // Speed varies by a quarter either way, so 5 gives 3.75 to 6.25.
        const float speed = settings_.speed * (0.75f + 0.5f * random01());
        particles_.push_back({origin, dir * speed, color, 0.0f,
                              settings_.lifetime * (0.8f + 0.4f * random01()), settings_.size});
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    elapsed_ += dt;
    // The fraction of a particle is carried to the next step, so the rate holds at any frame
    // length. At 40 per second and steps of 0.04 s, 1.6 emits 1 and keeps 0.6, then 2.2 emits 2
    // and keeps 0.2.
    carry_ += settings_.ratePerSecond * dt;
    const int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    emit(n);
    // Tested after emitting, so the step that reaches the duration still emits its share.
    if (!settings_.looping && elapsed_ >= settings_.duration) emitting_ = false;
}

}  // namespace bl
