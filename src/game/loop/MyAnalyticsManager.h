/*
 * Pairs one sending method with one event key for each thing the puzzle reports, as a singleton
 * that keeps no state besides the keys. Events without a number use PlainKey, and those with one
 * use TextKey, whose value is a string.
 */
#pragma once

#include "framework/analytics/EventKey.h"
#include "utility/core/Singleton.h"

namespace Cordial {

/// Sends the puzzle's own analytics events. Their numbers go as text.
class MyAnalyticsManager : public QuarryUtilities::Singleton<MyAnalyticsManager> {
public:
    void SendSkipStageEvent() const;
    void SendPlayAgainEvent() const;
    void SendOnStartTripleTimeEvent() const;
    void SendOnEndTripleTimeEvent() const;
    void SendOnStartChallengeEvent(int id) const;
    void SendOnFailedChallengeEvent(int id) const;
    void SendOnClearChallengeEvent(int id) const;
    void SendSpinAgainEvent(int spinCount) const;

private:
    using PlainKey = RoverAvizuv::Analytics::EventKey<>;
    using TextKey = RoverAvizuv::Analytics::EventKey<std::string>;

    // The StageID sent with this key and the next is a stage number counted from 1 over the whole
    // game, not the index within a displayed level.
    TextKey skipStageEventKey{"SkipStage", "StageID"};
    TextKey playAgainStageEventKey{"PlayAgain", "StageID"};
    PlainKey startTripleTimeEventKey{"OnStartTripleTime"};
    PlainKey endTripleTimeEventKey{"OnEndTripleTime"};
    TextKey startChallengeEventKey{"OnStartChallenge", "ID"};
    TextKey failedChallengeEventKey{"OnFailedChallenge", "ID"};
    TextKey clearChallengeEventKey{"OnClearChallenge", "ID"};
    // The caller supplies the count; nothing is tallied here.
    TextKey SpinAgainEventKey{"OnSpinAgain", "SpinCount"};
};

}  // namespace Cordial
