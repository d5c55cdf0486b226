#pragma once

#include "engine/scene/Template.h"
#include "framework/core/SettingsObject.h"

namespace Cordial::RoverAvizuv::UI {

class TopDialogs;

/// Makes the system dialogs from their template and forwards to them. Without the template it shows nothing, and no
/// continuation is ever called.
class TopDialogsManager : public SettingsObject<TopDialogsManager> {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    bool LoadDefaultDialogs();
    /// Whether the dialogs could be made from their template.
    bool HasDialogs() const;

    void ShowIndicator();
    void HideIndicator();
    void HideAll();
    void ShowPreCMPDialog(Action<> accepted);
    void ShowConsentDialog(Action<> accepted);
    void ShowPreATTDialog(Action<> accepted);
    void ShowATTDialog(Action<> done);
    void ShowUpdateDialog();
    /// False when nothing could be shown.
    bool ShowRateDialog(Action<int> rated, Action<> canceled);

    // The operating system's own alerts; `done` gets the index of the pressed button.
    static void ShowNative3ButtonsDialog(std::string title, std::string desc, std::string first, std::string second,
                                         std::string third, Action<int> done);
    static void ShowNative2ButtonsDialog(std::string title, std::string desc, std::string first, std::string second,
                                         Action<int> done);
    static void ShowNative1ButtonDialog(std::string title, std::string desc, std::string first, Action<> done);
    static void ShowNativeOkButtonDialog(std::string title, std::string desc, Action<> done);

private:
    template <class... Args>
    void Forward(void (TopDialogs::*operation)(Args...), std::type_identity_t<Args>... args);

    AssetRef<Template> topDialogsPrefab;
    Ref<TopDialogs> dialogs;
};

}  // namespace Cordial::RoverAvizuv::UI
