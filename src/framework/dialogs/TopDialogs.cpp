/*
 * Fills and shows dialogs that are scene objects switched on and off, not created for each call.
 * The consent and update cards share one path, which writes localized text, replaces the button's
 * listener and shows the backdrop before the card. The tracking steps and the rating dialog
 * instead keep the caller's action in a field, which is emptied before the action runs. Init has
 * to come first, since it hides what the template left visible and connects the stars.
 */
#include "framework/dialogs/TopDialogs.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/LocalizationManager.h"
#include "framework/store/StoreManager.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::UI {

namespace {

constexpr float ConsentHeight = 900;
constexpr float UpdateHeight = 600;
constexpr float AsianLineSpacing = 1.1f;

// The stored texts spell a line break as a backslash and an n, which becomes a real one here. Then
// the product name goes in: for "My App", "Rate {app_name}" gives "Rate My App". In an Asian
// language the name's own spaces become no-break spaces, so that it stays on one line.
std::string Localized(std::string_view key) {
    std::string text = StringExtensions::Replace(LocalizationManager::Instance().Get(key), "\\n", "\n");
    const std::string name = StringExtensions::ReplaceSpaceIfAsianLanguage(Runtime::Host().device.productName);
    return StringExtensions::Replace(std::move(text), "{app_name}", name);
}

// Passes over a group that is not assigned, so HideAll can run through its list without checks.
void SetShown(CanvasGroup* group, bool isShown) {
    if (group) {
        group->Owner().SetActive(isShown);
    }
}

}  // namespace

REGISTER_COMPONENT(TopDialogs);

void TopDialogs::Describe(Fields& fields) {
    fields.Add("background", background).Add("backgroundButton", backgroundButton).Add("indicatior", indicatior);
    fields.Add("linkColor", linkColor);
    fields.Add("iconDialog", iconDialog.group).Add("iconDialogDescriptionLabel", iconDialog.description);
    fields.Add("iconDialogButton", iconDialog.button).Add("iconDialogButtonLabel", iconDialog.caption);
    fields.Add("preCMP", preCMP.group).Add("preCMPDescriptionLabel", preCMP.description);
    fields.Add("preCMPButton", preCMP.button).Add("preCMPButtonLabel", preCMP.caption);
    fields.Add("rate", rate).Add("rateTitleLabel", rateTitleLabel).Add("ratedStars", ratedStars);
}

void TopDialogs::Init() {
    Owner().KeepAcrossScenes();
    HideAll();
    // Each star reports its index, counted from zero. Init is meant to run once for an object,
    // because a second run would add these listeners again.
    for (const Ref<RateStar>& star : ratedStars) {
        star->onPointerEnter.AddListener(*this, [this](int index) { OnPointerEnterAtStar(index); });
        star->onPointerExit.AddListener(*this, [this](int index) { OnPointerExitAtStar(index); });
        star->onPointerDown.AddListener(*this, [this](int index) { OnPointerDownAtStar(index); });
        star->onPointerUp.AddListener(*this, [this](int index) { OnPointerUpAtStar(index); });
    }
}

void TopDialogs::HideAll() {
    for (CanvasGroup* group : {background, indicatior, preCMP.group, iconDialog.group, rate}) {
        SetShown(group, false);
    }
    // The backdrop button may still carry the rating dialog's cancel action, which must not fire
    // when the backdrop is next shown for something else.
    backgroundButton->onClick.RemoveAllListeners();
}

void TopDialogs::ShowBackground() {
    SetShown(background, true);
}

void TopDialogs::ShowIndicator() {
    ShowBackground();
    SetShown(indicatior, true);
}

void TopDialogs::HideIndicator() {
    SetShown(background, false);
}

void TopDialogs::ShowPreCMPDialog(Action<> accepted) {
    AskConsent(preCMP, KeyForCmpDescription, KeyForCmpAccept, std::move(accepted));
}

void TopDialogs::ShowConsentDialog(Action<> accepted) {
    // The consent and update texts share this card, so the height is set before each showing;
    // otherwise a consent after an update would keep 600 instead of 900.
    SetIconDialogHeight(ConsentHeight);
    AskConsent(iconDialog, KeyForBaseDesc, KeyForBaseAccept, std::move(accepted));
}

void TopDialogs::ShowUpdateDialog() {
    SetIconDialogHeight(UpdateHeight);
    // This action only opens the store and does not hide the card, unlike the one AskConsent
    // builds. HideAll still takes the card down.
    Show(iconDialog, KeyForUpdateDescription, KeyForUpdateButton, [] { Store::StoreManager::OpenStorePage(); });
}

void TopDialogs::Show(const Notice& notice, std::string_view textKey, std::string_view captionKey, Action<> clicked) {
    notice.description->text = Localized(textKey);
    notice.description->lineSpacing =
        LocalizationManager::IsAsianLanguage(LocalizationManager::GetLanguage()) ? AsianLineSpacing : 1;
    // AskConsent adds its links after Show returns; added earlier, they would be cleared here.
    notice.description->ClearEntries();
    notice.caption->text = Localized(captionKey);
    // One button serves several dialogs, so the previous action has to go before the new one is
    // added, or one press would run both.
    notice.button->onClick.RemoveAllListeners();
    notice.button->onClick.AddListener(*this, std::move(clicked));
    backgroundButton->onClick.RemoveAllListeners();
    ShowBackground();
    SetShown(notice.group, true);
}

void TopDialogs::AskConsent(const Notice& notice, std::string_view textKey, std::string_view captionKey,
                            Action<> accepted) {
    // Hidden first, because the continuation may show this card again.
    Show(notice, textKey, captionKey, [group = notice.group, accepted = std::move(accepted)] {
        SetShown(group, false);
        accepted();
    });
    notice.description->OnClick(Localized(KeyForTermsOfService), linkColor,
                                [](const auto&) { Store::StoreManager::OpenTermsOfService(); });
    notice.description->OnClick(Localized(KeyForPrivacyPolicy), linkColor,
                                [](const auto&) { Store::StoreManager::OpenPrivacyPolicy(); });
}

void TopDialogs::SetIconDialogHeight(float height) {
    RectTransform& card = iconDialog.group->Rectangle();
    card.SetSize({card.Size().x, height});
}

void TopDialogs::ShowPreATTDialog(Action<> accepted) {
    // Stored before the hook is called, because the hook answers within the same call and would
    // otherwise find nothing to run.
    done = std::move(accepted);
    ShowBackground();
    const std::array<std::string, 7> texts{Localized(KeyForAttTitle),
                                           Localized(KeyForAttDescription),
                                           Localized(KeyForTermsOfService),
                                           Localized(KeyForPrivacyPolicy),
                                           Localized(KeyForAttContinue),
                                           Store::StoreManager::TermsURL,
                                           Store::StoreManager::PrivacyPolicyURL};
    _ShowFernbasePreAttDialog(Owner().name, "_OnCocentedPreATTDialog", texts);
}

void TopDialogs::ShowATTDialog(Action<> closed) {
    done = std::move(closed);
    _ShowAttDialog(Owner().name, "_OnHidATTDialog", "done");
}

void TopDialogs::_ShowFernbasePreAttDialog(std::string_view, std::string_view, std::span<const std::string>) {
    _OnCocentedPreATTDialog({});
}

void TopDialogs::_ShowAttDialog(std::string_view, std::string_view, std::string_view message) {
    _OnHidATTDialog(message);
}

// The field is emptied before the call because the continuation may start the next tracking step,
// which assigns it again; calling the field directly would let it be replaced while it runs. With
// nothing stored, an answer has no effect.
void TopDialogs::CompleteTrackingStep() {
    if (const Action<> pending = std::exchange(done, nullptr)) {
        pending();
    }
}

void TopDialogs::ShowRateDialog(Action<int> onRated, Action<> canceled) {
    SetRateDialogLabel(Localized(KeyForRateTitle));
    for (const Ref<RateStar>& star : ratedStars) {
        star->Reset();
    }
    rated = std::move(onRated);
    backgroundButton->onClick.RemoveAllListeners();
    // The listener that hides the card is added ahead of the caller's, so that canceled can open
    // another dialog once this one is gone.
    backgroundButton->onClick.AddListener(*this, [this] { SetShown(rate, false); });
    backgroundButton->onClick.AddListener(*this, std::move(canceled));
    ShowBackground();
    SetShown(rate, true);
}

void TopDialogs::SetRateScore(int score, bool animate) {
    for (const Ref<RateStar>& star : ratedStars) {
        // A star is lit when its index is below the score: 3 lights the indices 0, 1 and 2. A
        // score of 7 counts as 5, and a negative one as 0.
        star->Index() < std::clamp(score, MinRateScore, MaxRateScore) ? star->TurnOn(animate) : star->TurnOff();
    }
}

// Passes the score on as given, without the clamping of SetRateScore. The callback is taken out
// first, so it may open the rating dialog again, and a second release finds nothing to run.
void TopDialogs::HideRateDialog(int score) {
    SetShown(rate, false);
    if (const Action<int> pending = std::exchange(rated, nullptr)) {
        pending(score);
    }
}

void TopDialogs::OnPointerUpAtStar(int index) {
    // A release on index 3 lights four stars and then reports 4.
    SetRateScore(index + 1, true);
    HideRateDialog(index + 1);
}

}  // namespace Cordial::RoverAvizuv::UI
