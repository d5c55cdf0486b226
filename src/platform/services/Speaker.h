#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Cordial::Platform {

class Host;

/// Where sound goes. By itself it is silent, and nothing can be read back from it, so the game is the same either way.
class Speaker {
public:
    static constexpr int SampleRate = 44100;

    /// One channel, each sample in -1..1.
    using Samples = std::vector<float>;
    enum class Voice : std::uint64_t { None };

    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loops = false;
    };

    static std::shared_ptr<Speaker> CreateDefault(Host& /*host*/) { return std::make_shared<Speaker>(); }
    /// The system's sound device; a silent speaker when there is none.
    static std::shared_ptr<Speaker> OpenDevice();

    virtual ~Speaker() = default;

    /// False spares the caller making samples.
    virtual bool IsAudible() const { return false; }
    virtual Voice Play(const std::shared_ptr<const Samples>& /*samples*/, const Settings& /*settings*/) {
        return Voice::None;
    }
    // These ignore a voice that has ended.
    virtual void Adjust(Voice /*voice*/, const Settings& /*settings*/) {}
    virtual void SetPaused(Voice /*voice*/, bool /*paused*/) {}
    virtual void Stop(Voice /*voice*/) {}
};

}  // namespace Cordial::Platform
