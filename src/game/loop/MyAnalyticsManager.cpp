/*
 * Forwards each puzzle event to the framework's AnalyticsManager with a key held by this class,
 * turning its number into text first. The two stage events read the level from MyGameManager at
 * the moment of the call, so they depend on when in a clear they are sent; the others send what
 * the caller hands in.
 */
#include "game/loop/MyAnalyticsManager.h"

#include "framework/analytics/AnalyticsManager.h"
#include "game/loop/MyGameManager.h"

namespace Cordial {

namespace {

using RoverAvizuv::Analytics::AnalyticsManager;

int CurrentLevel() {
    return MyGameManager::Instance()->CurrentLevel();
}

}  // namespace

void MyAnalyticsManager::SendSkipStageEvent() const {
    // StageSkip() sends this before StageClear() can raise the saved level, so the number is that
    // of the skipped stage.
    AnalyticsManager::Instance().SendEvent(skipStageEventKey, std::to_string(CurrentLevel()));
}

void MyAnalyticsManager::SendPlayAgainEvent() const {
    // StageClear() raises the saved level, so after a clear of stage 7 it is 8, and 7 is sent.
    AnalyticsManager::Instance().SendEvent(playAgainStageEventKey, std::to_string(SaturatingAdd(CurrentLevel(), -1)));
}

void MyAnalyticsManager::SendOnStartTripleTimeEvent() const {
    AnalyticsManager::Instance().SendEvent(startTripleTimeEventKey);
}

void MyAnalyticsManager::SendOnEndTripleTimeEvent() const {
    AnalyticsManager::Instance().SendEvent(endTripleTimeEventKey);
}

void MyAnalyticsManager::SendOnStartChallengeEvent(int id) const {
    AnalyticsManager::Instance().SendEvent(startChallengeEventKey, std::to_string(id));
}

void MyAnalyticsManager::SendOnFailedChallengeEvent(int id) const {
    AnalyticsManager::Instance().SendEvent(failedChallengeEventKey, std::to_string(id));
}

void MyAnalyticsManager::SendOnClearChallengeEvent(int id) const {
    AnalyticsManager::Instance().SendEvent(clearChallengeEventKey, std::to_string(id));
}

void MyAnalyticsManager::SendSpinAgainEvent(int spinCount) const {
    AnalyticsManager::Instance().SendEvent(SpinAgainEventKey, std::to_string(spinCount));
}

}  // namespace Cordial
