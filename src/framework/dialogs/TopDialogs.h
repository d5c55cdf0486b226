/*
 * Declares the component that holds the dialogs' scene references and the actions waiting for an
 * answer. Two cards are described by the same small struct, so one private routine can fill
 * either, while the rating dialog has parts of its own. The Show calls do not wait for the player;
 * results come only through the actions passed in, from a button, a star or a tracking hook. A
 * hook may answer before the Show call has returned.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/RateStar.h"
#include "framework/ui/RegexHypertext.h"

namespace Cordial::RoverAvizuv::UI {

/// The system dialogs that stand above everything else. They do not queue: the last one shown wins, and the backdrop
/// stays until HideAll.
class TopDialogs : public Component {
public:
    // The keys have to match those in the localization data; where even English lacks one, the
    // label stays empty. The first two also supply the names under which the links of a consent
    // text are registered.
    static constexpr std::string_view KeyForTermsOfService = "roveravizuv.consent.terms";
    static constexpr std::string_view KeyForPrivacyPolicy = "roveravizuv.consent.pp";
    static constexpr std::string_view KeyForCmpDescription = "roveravizuv.consent.cmp.desc";
    static constexpr std::string_view KeyForCmpAccept = "roveravizuv.consent.cmp.accept";
    static constexpr std::string_view KeyForBaseDesc = "roveravizuv.consent.base.desc";
    static constexpr std::string_view KeyForBaseAccept = "roveravizuv.consent.base.accept";
    static constexpr std::string_view KeyForUpdateDescription = "roveravizuv.update.desc";
    static constexpr std::string_view KeyForUpdateButton = "roveravizuv.update.update";
    static constexpr std::string_view KeyForAttTitle = "roveravizuv.consent.preatt.title";
    static constexpr std::string_view KeyForAttDescription = "roveravizuv.consent.preatt.desc";
    static constexpr std::string_view KeyForAttContinue = "roveravizuv.consent.preatt.accept";
    static constexpr std::string_view KeyForRateTitle = "roveravizuv.rate.title";
    // SetRateScore clamps to these bounds, and 0 means that no star is lit.
    static constexpr int MinRateScore = 0;
    static constexpr int MaxRateScore = 5;

    void Describe(Fields& fields) override;

    void Init();
    void HideAll();
    void ShowBackground();
    void ShowIndicator();
    /// The indicator lies on the backdrop, and goes with it.
    void HideIndicator();

    void ShowPreCMPDialog(Action<> accepted);
    void ShowConsentDialog(Action<> accepted);
    /// It cannot be closed.
    void ShowUpdateDialog();
    void ShowPreATTDialog(Action<> accepted);
    void ShowATTDialog(Action<> closed);

    // onRated gets the index of the released star plus one; canceled runs on a press of the
    // backdrop.
    void ShowRateDialog(Action<int> onRated, Action<> canceled);
    void SetRateDialogLabel(std::string title) { rateTitleLabel->text = std::move(title); }
    void SetRateScore(int score, bool animate);
    void HideRateDialog(int score);
    // Pressing or entering a star only previews its score, so index 2 lights three stars; nothing
    // is reported before the release.
    void OnPointerDownAtStar(int index) { SetRateScore(index + 1, true); }
    void OnPointerEnterAtStar(int index) { SetRateScore(index + 1, true); }
    // Leaving a star keeps the preview lit until another star is entered or pressed.
    void OnPointerExitAtStar(int /*index*/) {}
    void OnPointerUpAtStar(int index);

    // How the platform answers its tracking-permission prompts.
    void _OnCocentedPreATTDialog(std::string_view /*message*/) { CompleteTrackingStep(); }
    // The message is not read, so the continuation learns that the step is over but not what the
    // player chose.
    void _OnHidATTDialog(std::string_view /*message*/) { CompleteTrackingStep(); }

private:
    /// A card with a text and one button.
    struct Notice {
        Ref<CanvasGroup> group;
        // The text, the button and its caption have to be assigned in the template, because Show
        // uses them directly.
        Ref<RegexHypertext> description;
        Ref<Button> button;
        Ref<Text> caption;
    };

    void Show(const Notice& notice, std::string_view textKey, std::string_view captionKey, Action<> clicked);
    void AskConsent(const Notice& notice, std::string_view textKey, std::string_view captionKey, Action<> accepted);
    void SetIconDialogHeight(float height);
    void CompleteTrackingStep();

    // Android has no tracking-permission prompt, so both hooks answer at once.
    void _ShowFernbasePreAttDialog(std::string_view objectName, std::string_view callbackName,
                                   std::span<const std::string> texts);
    void _ShowAttDialog(std::string_view objectName, std::string_view callbackName, std::string_view message);

    Ref<CanvasGroup> background;
    Ref<Button> backgroundButton;
    Ref<CanvasGroup> indicatior;
    Color linkColor{0.1953125f, 0.39453125f, 0.7890625f, 1};
    Notice iconDialog;
    Notice preCMP;
    Ref<CanvasGroup> rate;
    Ref<Text> rateTitleLabel;
    // The order of this list does not matter for the score, which goes by each star's own index.
    std::vector<Ref<RateStar>> ratedStars;
    // Shared by both tracking steps and null while none is waiting. Starting a step replaces
    // whatever is still stored.
    Action<> done;
    // Set by ShowRateDialog and emptied by HideRateDialog; a press on the backdrop leaves it
    // stored until the next showing replaces it.
    Action<int> rated;
};

}  // namespace Cordial::RoverAvizuv::UI
