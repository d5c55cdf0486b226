#pragma once

#include "framework/core/SettingsObject.h"
#include "framework/values/UnityTimeSpan.h"

namespace Cordial::RoverAvizuv::Store::Rate {

enum class RateState { Unrated, Rated, Refusal };

/// What the player last answered when asked for a rating.
struct RateData {
    static constexpr std::string_view DateTimeFormat = "yyyyMMddHHmmss";

    void Describe(Fields& fields);
    DateTime ChangedStateDateTime() const {
        return ParseDateTime(changedStateDateTime, DateTimeFormat).value_or(MinDateTime);
    }

    RateState State = RateState::Unrated;
    int RateScore = 0;
    int CountToShow = 0;
    std::string changedStateDateTime = FormatDateTime(MinDateTime, DateTimeFormat);
};

/// Asks for a rating now and then, and sends a happy player to the store and any other to the feedback mail.
class RateManager : public SettingsObject<RateManager> {
public:
    static constexpr std::string_view RateDataKey = "RateData";

    void Describe(Fields& fields) override;
    void Init() override;

    /// Whether the dialog was shown, or will be once the windows before it have closed; only then is `onComplete`
    /// called. While one is shown or waits, no other is asked for.
    bool ShowRateDialog(bool forced, Action<> onComplete = {});
    void Rate(int score);
    void Postpone() { SetState(RateState::Unrated, 0); }
    void SetState(RateState state, int score);

    void LoadData();
    void SaveData() const;
    void ResetData();
    int CountToShow() const { return data.CountToShow; }
    int RateScore() const { return data.RateScore; }

private:
    static constexpr int LowestHappyScore = 4;

    bool IsDue() const;

    UnityTimeSpan intervalOnPostponed = UnityTimeSpan::CreateFromTotalHours(12);
    UnityTimeSpan intervalOnRefused = UnityTimeSpan::OneYear;
    RateData data;
};

}  // namespace Cordial::RoverAvizuv::Store::Rate
