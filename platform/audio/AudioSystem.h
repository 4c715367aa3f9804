#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/ComponentList.h"
#include "platform/core/EngineSystem.h"

namespace bl {

class AudioSource;
class Engine;

// The listener and the live sources. Once a frame it advances every playing source by the
// frame's unscaled time (audio keeps playing at any time scale) and ends clips that ran out.
class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);

    AudioBackend& backend() { return *backend_; }
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);

    void render() override;
    void shutdown() override;
    ComponentList<AudioSource>& sources() { return sources_; }
    AudioBackend::VoiceId nextVoice() { return ++lastVoice_; }

  private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    float listenerVolume_ = 1.0f;
    AudioBackend::VoiceId lastVoice_ = 0;
    ComponentList<AudioSource> sources_;
};

}  // namespace bl
