/*
 * Sends sounds to three sources through one helper, play(), which sets a source's clip and starts
 * it. Music loops on musicSource, clicks and voice lines share sfxSource, and the win and fail
 * jingles have a source of their own. Voice lines come from lists indexed by saved level, life
 * count or a random number. onLoad() has to run first, as it fills the static reference and sets
 * up the sources.
 */
#include "shell/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SaveKeys.h"

namespace bl {

void SoundManager::onLoad() {
    // The first instance to load takes the static reference; a later one finds it taken and
    // destroys its own object.
    if (!_SoundManager) {
        _SoundManager = this;
    } else {
        engine().destroy(gameObject());
    }
    engine().dontDestroyOnLoad(gameObject());
    musicSource->setPlayOnAwake(false);
    musicSource->setLoop(true);
    sfxSource->setPlayOnAwake(false);
    sfxSource->setLoop(false);
    levelFail_CompleteSource->setPlayOnAwake(false);
    levelFail_CompleteSource->setLoop(false);
    // The player's saved volumes hold from the first sound on.
    if (_SoundManager.get() != this) return;
    // changeVolume() requires an audio system, so it is called only when there is one.
    if (engine().system<AudioSystem>()) changeVolume();
    sfxVolume();
}

void SoundManager::play(AudioSource& source, const Clip& clip) {
    // The clip is replaced before playing, so sounds that share a source take over its clip from
    // one another.
    source.setClip(clip);
    source.play();
}

void SoundManager::playMainMenuSounds() {
    play(*musicSource, mainMenuSound);
}

void SoundManager::playMainMenuSounds(float volume) {
    playMainMenuSounds();
    // The volume stays on the source: a later call of an overload without a volume does not reset
    // it.
    musicSource->setVolume(volume);
}

void SoundManager::playLoadingSounds() {
    play(*musicSource, loading);
}

void SoundManager::playLoadingSounds(float volume) {
    playLoadingSounds();
    musicSource->setVolume(volume);
}

void SoundManager::playGameplaySounds() {
    play(*musicSource, gamePlaySound);
}

void SoundManager::playGameplaySounds(float volume) {
    playGameplaySounds();
    musicSource->setVolume(volume);
}

void SoundManager::playButtonClickSound() {
    play(*sfxSource, buttonClick);
}
void SoundManager::playcheckpointSound() {
    play(*sfxSource, checkpoint);
}
void SoundManager::playEngineClickSound() {
    play(*sfxSource, enginesound);
}

void SoundManager::playObjectiveOpenSound() {
    play(*sfxSource,
         CheckedAccess::at(objectivesoundmode1, engine().prefs().getInt(SaveKeys::selectedLevel(0)),
                           "objectivesoundmode1"));
}

void SoundManager::playtriggerObjectiveOpenSound() {
    // Same saved level as above, but a second list, so both lists need an entry for each level
    // that plays them.
    play(*sfxSource, CheckedAccess::at(secondobjectivesoundmode1,
                                       engine().prefs().getInt(SaveKeys::selectedLevel(0)),
                                       "secondobjectivesoundmode1"));
}

void SoundManager::playParkingObjectiveOpenSound() {
    play(*sfxSource,
         CheckedAccess::at(parkingobjective, engine().prefs().getInt(SaveKeys::selectedLevel(1)),
                           "parkingobjective"));
}

void SoundManager::playSchooldrivigObjectiveOpenSound() {
    play(*sfxSource, CheckedAccess::at(schooldrivingobjective,
                                       engine().prefs().getInt(SaveKeys::selectedLevel(2)),
                                       "schooldrivingobjective"));
}

void SoundManager::playparkingindictionSound() {
    // The life count itself is the index: at the starting value of 3 this reads the fourth clip.
    play(*sfxSource, CheckedAccess::at(parkingindiction, parkingLives, "parkingindiction"));
}

void SoundManager::playRandomTrackSound() {
    // An empty list gives a count of 0 and leaves no valid index to pick.
    const int count = static_cast<int>(randomtrack.size());
    play(*sfxSource,
         CheckedAccess::at(randomtrack, engine().random().range(0, count), "randomtrack"));
}

void SoundManager::playendingSound() {
    play(*sfxSource, ending);
}
void SoundManager::playLevelFailedSound() {
    // The separate source keeps this jingle from replacing a clip on sfxSource.
    play(*levelFail_CompleteSource, levelFailed);
}
void SoundManager::playLevelCompleteSound() {
    play(*levelFail_CompleteSource, levelComplete);
}

void SoundManager::sfxVolume() {
    // Touches sfxSource alone, so music and jingles do not follow this setting.
    sfxSource->setVolume(engine().prefs().getFloat(SaveKeys::kSfxVol, 1.0f));
}

void SoundManager::changeVolume() {
    engine().requireSystem<AudioSystem>().setListenerVolume(
        engine().prefs().getFloat(SaveKeys::kVol, 1.0f));
}

}  // namespace bl
