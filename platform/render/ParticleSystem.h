#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {

class RenderSystem;

// Billboard particles (confetti, speed lines) simulated in game time, so headless runs keep
// the same play state. Particles leave from the object's position in a cone around its +Y.
class ParticleSystem : public Behaviour {
  public:
    struct Settings {
        float duration = 2.0f;  // seconds of emission per play
        bool looping = false;
        bool playOnActivate = true;
        float ratePerSecond = 40.0f;
        int burst = 0;  // emitted at once when play starts
        float lifetime = 2.0f;
        float speed = 5.0f;
        float spreadDegrees = 35.0f;  // cone half-angle
        glm::vec3 gravity{0.0f, -4.0f, 0.0f};
        float size = 0.15f;
        float stretch = 1.0f;  // length/width of a particle along its motion (speed lines > 1)
        std::vector<glm::vec4> colors{{1, 1, 1, 1}};
        int maxParticles = 400;
    };
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec4 color;
        float age;
        float lifetime;
        float size;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Settings settings) : settings_(std::move(settings)) {}
    ~ParticleSystem() override;

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    void play();
    // Stops emitting; with `clear` the live particles go too.
    void stop(bool clear = false);
    // True while emitting or while emitted particles are still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onActivate() override;
    void onDeactivate() override;
    void everyFrame() override;
    // One step of `dt` seconds; everyFrame calls it with the frame's game time.
    void simulate(float dt);

  private:
    void emit(int count);
    float random01();

    Settings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0.0f;
    float carry_ = 0.0f;
    std::uint32_t rng_ = 0x9e3779b9u;
    RenderSystem* system_ = nullptr;
};

}  // namespace bl
