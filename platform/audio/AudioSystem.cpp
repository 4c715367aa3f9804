/*
 * Owns the backend and drives the registered sources, advancing them by unscaled frame time in
 * render() and stopping them at shutdown. Without a backend it falls back to the silent one, so
 * the other methods can use backend_ unchecked.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"

namespace bl {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine),
      backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

void AudioSystem::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMasterVolume(listenerVolume_);
}

void AudioSystem::render() {
    const double dt = engine_.time().unscaledDeltaTime();
    for (AudioSource* s : sources_.items()) s->advance(dt);
}

void AudioSystem::shutdown() {
    for (AudioSource* s : sources_.items()) s->stop();
    sources_.clear();
}

}  // namespace bl
