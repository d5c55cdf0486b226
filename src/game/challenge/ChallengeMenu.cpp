/*
 * Builds one card per challenge when the menu wakes, and brings them up to date each time it
 * opens. Making a card also loads its challenge's saved record, which later readers need. What can
 * change between openings, such as locks, records and the kind of ad, is written by Refresh, while
 * the title and picture are set once. A press on a card hands its challenge to the manager, which
 * closes the menu and starts it.
 */
#include "game/challenge/ChallengeMenu.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/challenge/ChallengeData.h"
#include "game/challenge/ChallengeManager.h"
#include "game/loop/MyGameManager.h"
#include "game/screens/LanguageTranslater.h"
#include "game/screens/TimeText.h"
#include "utility/ui/UGUIButton.h"
#include "utility/ui/UIText.h"

namespace Cordial {

using WordId = LanguageTranslater::WordId;

REGISTER_COMPONENT(ChallengeMenuItem);
REGISTER_COMPONENT(ChallengeMenu);

void ChallengeMenuItem::Describe(Fields& fields) {
    fields.Require("title", title).Require("buttonText", buttonText).Require("buttonText2", buttonText2);
    fields.Require("clearTime", clearTime).Require("button", button).Require("thumbnail", thumbnail);
    fields.Require("lockImage", lockImage).Require("completeImage", completeImage);
    fields.Require("rewardAdMessage", rewardAdMessage).Require("interstitialAd", interstitialAd);
}

void ChallengeMenuItem::Awake() {
    // The challenge is read at the press, not here, so the listener may be added before Init
    // supplies it.
    button->AddListener(*this, [this] {
        ChallengeManager& manager = *ChallengeManager::Instance();
        manager.CurrentData = data;
        manager.StartChallengeMode();
    });
}

void ChallengeMenuItem::Init(AssetRef<ChallengeData> challenge, int index) {
    data = std::move(challenge);
    // The record must exist before Refresh reads the completion and best time, which throw without
    // it.
    data->Init();
    // The index counts from 0 and the title from 1, so the first card is number 1.
    const std::string number = std::to_string(index + 1);
    LanguageTranslater& words = *LanguageTranslater::Instance();
    words.Write(*title, words.GetText(WordId::Challenge) + number);
    thumbnail->SetSprite(data->Thumbnail);
    button->Owner().name += number;
}

void ChallengeMenuItem::Refresh() {
    const bool costsVideo = ChallengeManager::Instance()->ShouldShowRewardVideo;
    rewardAdMessage->SetActive(costsVideo);
    interstitialAd->SetActive(!costsVideo);

    const bool isUnlocked = data->IsUnlocked();
    lockImage->SetActive(!isUnlocked);
    button->SetInteractable(isUnlocked);

    LanguageTranslater& words = *LanguageTranslater::Instance();
    // Whole-number division turns a count of stages into a level number. If MaxStageIndex were 5,
    // an UnlockLevel of 20 would give 20 / 5 + 1 = 5.
    const std::string level = std::to_string(data->UnlockLevel / MyGameManager::MaxStageIndex + 1);
    const std::string label =
        isUnlocked ? words.GetText(WordId::Start) : words.GetText(WordId::Reach) + level + words.GetText(WordId::Level);
    // Both texts get the label, so it is right whichever kind of ad the card shows.
    words.Write(*buttonText, label);
    words.Write(*buttonText2, label);

    completeImage->SetActive(data->Completion().GetValue());
    clearTime->SetText(MinutesAndSeconds(data->BestTime().GetValue()));
}

void ChallengeMenu::Describe(Fields& fields) {
    ModalPanel::Describe(fields);
    fields.Require("original", original).Require("contentParent", contentParent).Require("scroll", scroll);
    fields.Require("closeButton", closeButton);
}

void ChallengeMenu::Awake() {
    ModalPanel::Awake();
    closeButton->AddListener(*this, [this] { Deactivate(); });
    for (const AssetRef<ChallengeData>& data : ChallengeManager::Instance()->ChallengeDataList) {
        ChallengeMenuItem& item = Clone(*original, {.parent = &contentParent->Owner()});
        // The list's size before the card is added serves as its index: 0, 1, 2 and so on. The
        // card is filled before it is switched on.
        item.Init(data, static_cast<int>(items.size()));
        item.Owner().SetActive(true);
        items.emplace_back(item);
    }
    // The content is made as wide as its row of cards prefers, so the scroll range covers them;
    // its height is kept.
    contentParent->SetSizeDelta(
        {contentParent->Owner().GetComponent<RowLayout>()->PreferredWidth(), contentParent->SizeDelta().y});
}

void ChallengeMenu::Activate() {
    // Cards are refreshed before the panel shows, so a challenge completed or unlocked since the
    // last opening appears so at once.
    for (const Ref<ChallengeMenuItem>& item : items) {
        item->Refresh();
    }
    scroll->SetNormalizedPosition(Vec2(0));
    ModalPanel::Activate();
}

}  // namespace Cordial
