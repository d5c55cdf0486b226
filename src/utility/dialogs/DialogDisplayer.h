#pragma once

#include "utility/core/SingletonMonobehaviour.h"
#include "utility/dialogs/DefaultDialogs.h"

#include <map>
#include <queue>

namespace Cordial::QuarryUtilities {

/// Opens the dialogs of "Dialogs/" on top of each other, and closes them oldest first. Whatever gives a dialog gives
/// null, with an error in the log, when the template is missing or of another type.
class DialogDisplayer : public SingletonMonobehaviour<DialogDisplayer> {
public:
    /// Ready, and not yet shown.
    Dialog* GetDialog(const std::string& dialogName);

    template <class T>
    T* GetDialog(const std::string& dialogName) {
        Dialog* dialog = GetDialog(dialogName);
        T* typed = dynamic_cast<T*>(dialog);
        if (dialog && !typed) {
            Reject(*dialog, typeid(T));
        }
        return typed;
    }

    void ShowDialog(Dialog& dialog);

    template <class T = Dialog>
    T* ShowDialog(const std::string& dialogName) {
        return Open<T>(dialogName, [](T&) {});
    }

    MessageDialog* ShowMessageDialog(const std::string& title, const std::string& message);
    OKDialog* ShowOkDialog(Action<> onOK = {});
    OkCancelDialog* ShowOkCancelDialog(Action<> onOk = {}, Action<> onCancel = {});

    void HideDialog();
    void HideAllDialog();

private:
    template <class T>
    T* Open(const std::string& dialogName, const Action<T&>& prepare) {
        T* dialog = GetDialog<T>(dialogName);
        if (dialog) {
            prepare(*dialog);
            ShowDialog(*dialog);
        }
        return dialog;
    }

    void Reject(Dialog& dialog, const std::type_info& wanted);

    std::queue<Ref<Dialog>> currentViewDialog;
    std::map<std::string, Ref<DialogPool>> dialogDictionary;
};

}  // namespace Cordial::QuarryUtilities
