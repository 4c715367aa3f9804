/*
 * Builds a sound manager on a given object together with its three child audio sources, then hands
 * it generated clips for music, effects, jingles and spoken objectives. The list lengths come from
 * the constants in the header.
 */
#include "scenes/SoundManagerContent.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/GameObject.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

SoundManager::ClipList voices(int count, int firstIndex) {
    SoundManager::ClipList out;
    for (int i = 0; i < count; ++i) out.push_back(SynthSounds::voicePlaceholder(firstIndex + i));
    return out;
}

}  // namespace

SoundManager& SoundManagerContent::build(GameObject& object) {
    // Sources first: the manager configures them when it loads.
    auto& music = object.createChild("musicSource").addComponent<AudioSource>();
    auto& sfx = object.createChild("sfxSource").addComponent<AudioSource>();
    auto& result = object.createChild("levelFail_CompleteSource").addComponent<AudioSource>();
    auto& m = object.addComponent<SoundManager>();
    m.musicSource = &music;
    m.sfxSource = &sfx;
    m.levelFail_CompleteSource = &result;
    m.mainMenuSound = SynthSounds::musicLoop(0);
    m.gamePlaySound = SynthSounds::musicLoop(1);
    m.loading = SynthSounds::musicLoop(2);
    m.buttonClick = SynthSounds::click();
    m.checkpoint = SynthSounds::checkpoint();
    m.enginesound = SynthSounds::engineStart();
    m.ending = SynthSounds::jingle(true);
    m.levelFailed = SynthSounds::jingle(false);
    m.levelComplete = SynthSounds::jingle(true);
    // Each list starts a hundred higher than the one before, so placeholder numbers don't collide:
    // the route lists take 0 to 9 and 100 to 109, the parking warnings 400 to 403.
    m.objectivesoundmode1 = voices(kRouteLevels, 0);
    m.secondobjectivesoundmode1 = voices(kRouteLevels, 100);
    m.parkingobjective = voices(kParkingLevels, 200);
    m.schooldrivingobjective = voices(kSchoolLevels, 300);
    m.parkingindiction = voices(kParkingWarnings, 400);
    // Loops 0 to 2 are taken above, so the four random tracks get 3 to 6.
    for (int i = 0; i < kRandomTracks; ++i) m.randomtrack.push_back(SynthSounds::musicLoop(3 + i));
    return m;
}

}  // namespace bl
