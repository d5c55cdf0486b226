#pragma once

#include "engine/scene/Ref.h"

namespace Cordial {

namespace QuarryUtilities {
class SoundEffect;
}

/// A source from the audio manager's pool. It is taken when first needed; its holder returns it when disabled.
class BorrowedSound {
public:
    BorrowedSound(std::string name, float volume) : name(std::move(name)), volume(volume) {}
    BorrowedSound(const BorrowedSound&) = delete;
    BorrowedSound& operator=(const BorrowedSound&) = delete;

    void PlayOneShot();
    void PlayLooping();
    void Stop();
    void Return();

private:
    QuarryUtilities::SoundEffect* Source();

    std::string name;
    float volume;
    Ref<QuarryUtilities::SoundEffect> source;
};

}  // namespace Cordial
