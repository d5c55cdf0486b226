/*
 * Starts sources at the volume that the sound switch allows. Both ways of playing apply the switch
 * first, so a changed setting is heard from the next start.
 */
#include "utility/feedback/MyAudioSource.h"

#include "engine/assets/Fields.h"
#include "utility/feedback/AudioManager.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(BackgroundMusic);
REGISTER_COMPONENT(SoundEffect);
REGISTER_COMPONENT(SoundEffectPool);

void MyAudioSource::Play() {
    ApplySwitch();
    Source().Play();
}

void MyAudioSource::PlayOneShot() {
    ApplySwitch();
    Source().PlayOneShot(Clip());
}

void MyAudioSource::ApplySwitch() {
    // A silenced source still plays, at volume 0, so waiting for its end works the same with sound
    // off.
    SetVolume(AudioManager::Instance()->IsAvailable() ? DefaultVolume : 0);
}

void SoundEffect::PlayOneShot(Action<> callback) {
    PlayOneShot();
    // Polls until the source is no longer playing, then runs the callback, which AudioManager uses
    // to return the effect to its pool.
    StartRoutine(QBUtilities::WaitUntil([this] { return !IsPlaying(); }, std::move(callback)));
}

}  // namespace Cordial::QuarryUtilities
