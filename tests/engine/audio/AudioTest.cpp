/*
 * Plays generated clips through speakers of several kinds and inspects their samples directly. A
 * recording speaker keeps the settings of the voices still sounding, so a test can see what a
 * source asked for without hearing it.
 */
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <numeric>

namespace Cordial {
namespace {

using Platform::Speaker;

struct RecordingSpeaker : Speaker {
    bool IsAudible() const override { return true; }
    Voice Play(const std::shared_ptr<const Samples>&, const Settings& settings) override {
        // Voices are numbered from 1 and never reused. Stopping one removes it, so a later
        // adjustment of it throws from the map lookup.
        voices[static_cast<Voice>(++played)] = settings;
        return static_cast<Voice>(played);
    }
    void Adjust(Voice voice, const Settings& settings) override { voices.at(voice) = settings; }
    void Stop(Voice voice) override { voices.erase(voice); }

    std::map<Voice, Settings> voices;
    int played = 0;
};

class AudioTest : public EngineTest {
protected:
    static AudioSource& NewSource() {
        return *Build(R"({"AudioSource": {"clip": {"tones": [{"hertz": 440, "length": 0.99}]}}})")
                    .GetComponent<AudioSource>();
    }
};

class SpeakerTest : public AudioTest, public testing::WithParamInterface<int> {};

// At double pitch the 0.99 second clip lasts 0.495 seconds, or 29.7 ticks: still playing after 29,
// over after 30. The time scale of 0 shows that sound runs on real time.
TEST_P(SpeakerTest, AOneShotLastsItsLengthOverItsPitchWhateverTheSpeaker) {
    // The parameter 0 keeps the speaker the host already has.
    if (GetParam() == 1) {
        host.Provide<Speaker>(std::make_shared<RecordingSpeaker>());
    } else if (GetParam() == 2) {
        // OpenAL Soft reads this when the device is opened, so it must be set first. Its null
        // driver needs no sound hardware.
        setenv("ALSOFT_DRIVERS", "null", 1);
        ASSERT_TRUE(host.Provide<Speaker>(Speaker::OpenDevice()).IsAudible());
    }
    Time::SetScale(0);
    AudioSource& source = NewSource();
    source.pitch = 2;
    source.PlayOneShot(source.clip);
    Tick(29);
    EXPECT_TRUE(source.IsPlaying());
    Tick();
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(SilentRecordingAndDevice, SpeakerTest, testing::Range(0, 3));

TEST_F(AudioTest, ALoopFollowsItsSourceAndEndsWithIt) {
    auto& speaker = host.Provide<Speaker>(std::make_shared<RecordingSpeaker>());
    AudioSource& source = NewSource();
    source.loop = true;
    source.Play();
    // Playing again must not add a second voice.
    source.Play();
    source.volume = 0.25f;
    // Longer than the clip, so only looping can keep the source playing.
    RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(speaker.voices.size(), 1U);
    EXPECT_EQ(speaker.voices.begin()->second.volume, 0.25f);
    source.Owner().Destroy();
    Tick(2);
    EXPECT_TRUE(speaker.voices.empty());
}

TEST_F(AudioTest, AToneHasItsFrequencyAndABadRecipeIsRefused) {
    const std::vector<float>& samples = *NewSource().clip->Samples();
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    }
    // A sine rises through zero once a cycle, which makes 435.6 rises, give or take one at the
    // ends.
    EXPECT_NEAR(rises, 440 * 0.99, 1);
    for (const char* recipe : {"{}", R"({"tones": [{"at": -1}]})", R"({"tones": [{}], "loopOverlap": 0.15})"}) {
        EXPECT_THROW(Assets::Make<AudioClip>(Json::Parse(recipe)), FieldError) << recipe;
    }
}

TEST_F(AudioTest, NoSoundClipsOrClicksAtItsEnds) {
    const std::vector<std::string> names = Assets::List("Audios");
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::vector<float>& samples = *Assets::Load<AudioClip>(name)->Samples();
        const auto count = static_cast<float>(samples.size());
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
        // A mean away from zero would be a constant offset, which is heard as a click when the
        // sound starts or stops.
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / count, 0, 0.01f);
        float travel = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            travel += std::abs(samples[i] - samples[i - 1]);
        }
        // A one-shot begins and ends at rest and a loop meets itself, so neither jumps more than it does elsewhere.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 3 * travel / count);
    }
}

}  // namespace
}  // namespace Cordial
