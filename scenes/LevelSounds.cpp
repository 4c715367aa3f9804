/*
 * Fills the level manager's sound fields with two audio sources, each on its own child object, and
 * with synthesized music and horn clips.
 */
#include "scenes/LevelSounds.h"

#include "level/destroyme.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/GameObject.h"

namespace bl {

namespace {

// After the styles the sound manager plays in the menu and on loading screens.
constexpr int kFirstTrackStyle = 8;

}  // namespace

void LevelSounds::build(GameObject& managerObject, destroyme& dm) {
    AudioSource& music = managerObject.createChild("Music_Source").addComponent<AudioSource>();
    music.setLoop(true);
    dm.Music_Source = music;
    dm.hornAudiosource = managerObject.createChild("hornAudiosource").addComponent<AudioSource>();
    // Clips are appended, so track t sits at index t only if the list starts empty; styles run
    // from 8 to 11.
    for (int t = 0; t < kTracks; ++t)
        dm.MusicSound.push_back(SynthSounds::musicLoop(kFirstTrackStyle + t));
    destroyme::ClipList* horns[] = {&dm.bus1horn, &dm.bus2horn, &dm.bus3horn, &dm.bus4horn};
    // Each bus gets the same four horns, in the same order.
    for (int b = 0; b < 4; ++b)
        for (int h = 0; h < kHornsPerBus; ++h) horns[b]->push_back(SynthSounds::horn(h));
}

}  // namespace bl
