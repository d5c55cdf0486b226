/*
 * Decides when to ask for a rating, queues the dialog as a window and records the answer. Init
 * loads the saved data, which IsDue reads before an unforced dialog is opened. The dialog's
 * callbacks end in Rate or Postpone, and both go through SetState, which stamps the time and
 * saves; the next wait is measured from that stamp.
 */
#include "framework/store/RateManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/WindowQueue.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/dialogs/TopDialogsManager.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/store/StoreManager.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::Store::Rate {

void RateData::Describe(Fields& fields) {
    fields.Add("State", State).Add("RateScore", RateScore).Add("CountToShow", CountToShow);
    fields.Add("changedStateDateTime", changedStateDateTime);
}

void RateManager::Describe(Fields& fields) {
    fields.Add("intervalOnPostponed", intervalOnPostponed).Add("intervalOnRefused", intervalOnRefused);
}

void RateManager::Init() {
    if (BeginInit()) {
        LoadData();
    }
}

bool RateManager::ShowRateDialog(bool forced, Action<> onComplete) {
    WindowQueue& windows = WindowQueue::Current();
    // Forcing skips only the waiting time: a request already in the queue, or a lack of dialogs,
    // still refuses.
    if ((!forced && !IsDue()) || windows.Has(*this) || !UI::TopDialogsManager::Instance().HasDialogs()) {
        return false;
    }
    const auto close = [this, onComplete = std::move(onComplete)] {
        UI::TopDialogsManager::Instance().HideAll();
        WindowQueue::Current().Close(*this);
        if (onComplete) {
            onComplete();
        }
    };
    // The answer is recorded before closing, so onComplete already sees the new score and count.
    const auto rated = [this, close](int score) {
        Rate(score);
        close();
    };
    const auto canceled = [this, close] {
        Postpone();
        close();
    };
    windows.Open(*this, [this, rated, canceled] {
        // A dialog that could not be shown must leave the queue, or Has would refuse later
        // requests; onComplete is not called then.
        if (!UI::TopDialogsManager::Instance().ShowRateDialog(rated, canceled)) {
            WindowQueue::Current().Close(*this);
        }
    });
    return true;
}

bool RateManager::IsDue() const {
    // Postponed at 08:00 with the default 12 hours, the question is due again from 20:00 on. Data
    // never saved carries the earliest date and state Unrated, so the first question is due at
    // once.
    const UnityTimeSpan& interval = data.State == RateState::Refusal ? intervalOnRefused : intervalOnPostponed;
    return data.State != RateState::Rated && interval <= Runtime::Host().clock->Now() - data.ChangedStateDateTime();
}

void RateManager::Rate(int score) {
    SetState(RateState::Rated, score);
    // A score of 4 opens the store page, a score of 3 the mail.
    if (score >= LowestHappyScore) {
        StoreManager::OpenReviewPage();
    } else {
        const Platform::Device& device = Runtime::Host().device;
        StoreManager::OpenMailer(fmt::format("{}({}) Feedback", device.productName, device.version),
                                 "Please tell us what you didn't like: ");
    }
}

void RateManager::SetState(RateState state, int score) {
    // The count rises with each recorded answer, postponing included, and stays at its maximum
    // instead of overflowing.
    data = {state, score, SaturatingAdd(data.CountToShow, 1),
            FormatDateTime(Runtime::Host().clock->Now(), RateData::DateTimeFormat)};
    // Postpone passes 0, which is no score and sends no event.
    if (score >= 1) {
        Analytics::AnalyticsManager::Instance().SendEvent(Analytics::DefaultEventKeys::PostRateScoreKey, score);
    }
    SaveData();
}

void RateManager::LoadData() {
    data = IOUtility::PlayerPrefs::LoadEncryptedObject<RateData>(RateDataKey).value_or(RateData());
}

void RateManager::SaveData() const {
    IOUtility::PlayerPrefs::SaveEncryptedObject(RateDataKey, data);
}

void RateManager::ResetData() {
    IOUtility::PlayerPrefs::DeleteEncryptedKey(RateDataKey);
    data = {};
}

}  // namespace Cordial::RoverAvizuv::Store::Rate
