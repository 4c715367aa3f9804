#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"

namespace bl {

class AudioClip;
class AudioSource;

// Plays all music, clicks, voice-overs and jingles through three sources. One live instance,
// made in the splash scene, survives every scene load; others reach it through _SoundManager.
class SoundManager : public Behaviour {
  public:
    using Clip = std::shared_ptr<AudioClip>;
    using ClipList = std::vector<Clip>;

    static inline Ref<SoundManager> _SoundManager;

    Clip mainMenuSound, gamePlaySound, loading, buttonClick, checkpoint, enginesound, ending;
    Clip levelFailed, levelComplete;
    ClipList objectivesoundmode1, secondobjectivesoundmode1, parkingobjective,
        schooldrivingobjective;
    ClipList parkingindiction, randomtrack;
    Ref<AudioSource> musicSource, sfxSource, levelFail_CompleteSource;

    // The parking mode's life counter (three lives at first), read by playparkingindictionSound.
    static inline ClassWide<int> parkingLives{3};

    void onLoad() override;

    void playMainMenuSounds();
    void playMainMenuSounds(float volume);
    void playLoadingSounds();
    void playLoadingSounds(float volume);
    void playGameplaySounds();
    void playGameplaySounds(float volume);
    void playButtonClickSound();
    void playcheckpointSound();
    void playEngineClickSound();
    void playObjectiveOpenSound();
    void playtriggerObjectiveOpenSound();
    void playParkingObjectiveOpenSound();
    void playSchooldrivigObjectiveOpenSound();
    void playparkingindictionSound();
    void playRandomTrackSound();
    void playendingSound();
    void playLevelFailedSound();
    void playLevelCompleteSound();
    void sfxVolume();
    void changeVolume();

  private:
    static void play(AudioSource& source, const Clip& clip);
};

}  // namespace bl
