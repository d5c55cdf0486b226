/*
 * Borrows a sound source on the first play and keeps it until Return, after which the next play
 * borrows again.
 */
#include "game/gimmicks/effects/BorrowedSound.h"

#include "utility/feedback/AudioManager.h"

namespace Cordial {

using namespace QuarryUtilities;

SoundEffect* BorrowedSound::Source() {
    if (!source) {
        source = AudioManager::Instance()->GetSoundEffect(name, volume);
    }
    return source;
}

void BorrowedSound::PlayOneShot() {
    // Source may give null, and then nothing is played.
    if (SoundEffect* effect = Source()) {
        effect->PlayOneShot();
    }
}

void BorrowedSound::PlayLooping() {
    if (SoundEffect* effect = Source()) {
        effect->SetIsLoop(true);
        effect->Play();
    }
}

void BorrowedSound::Stop() {
    if (source) {
        source->Stop();
    }
}

void BorrowedSound::Return() {
    // Emptied first, so the holder forgets the source even when there is no manager to take it
    // back.
    SoundEffect* effect = std::exchange(source, nullptr);
    if (const Ref<AudioManager> audio = AudioManager::Existing()) {
        audio->ReturnSoundEffect(effect);
    }
}

}  // namespace Cordial
