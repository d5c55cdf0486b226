/*
 * Fills the stock dialogs with their texts and answers. Each Init may run again on a pooled
 * dialog, so it replaces what the last user set instead of adding to it. A click runs the caller's
 * answer first and then, if autoHide is set, asks DialogDisplayer to hide.
 */
#include "utility/dialogs/DefaultDialogs.h"

#include "engine/assets/Fields.h"
#include "utility/core/MyUnityEvent.h"
#include "utility/dialogs/DialogDisplayer.h"

namespace Cordial::QuarryUtilities {

namespace {

/// Replaces what the button did for the dialog's last user.
void Bind(UGUIButton& button, const Dialog& dialog, Action<> answer, bool autoHide) {
    // Listeners are keyed by the dialog. Without this removal, a reused dialog would also run the
    // answers of its earlier users.
    button.OnClickEvent.RemoveListenersOf(dialog);
    button.AddListener(dialog, [answer = std::move(answer), autoHide] {
        // The answer runs before the hide, so a dialog that it opens is queued behind those
        // already open, and HideDialog still takes the one at the front.
        ActionExtentions::SafeInvoke(answer);
        if (autoHide) {
            DialogDisplayer::Instance()->HideDialog();
        }
    });
}

}  // namespace

REGISTER_COMPONENT(MessageDialog);
REGISTER_COMPONENT(OKDialog);
REGISTER_COMPONENT(OkCancelDialog);

void MessageDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Require("title", title).Require("message", message);
}

void MessageDialog::Init(std::string titleText, std::string messageText) {
    title->SetText(std::move(titleText));
    message->SetText(std::move(messageText));
}

void OKDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Require("okButton", okButton).Add("autoHide", autoHide);
}

void OKDialog::Init(Action<> onOK) {
    // The flag is copied into the listener here, so a later change to it counts only from the next
    // Init.
    Bind(*okButton, *this, std::move(onOK), autoHide);
}

void OKDialog::OnOK() {
    if (autoHide) {
        DialogDisplayer::Instance()->HideDialog();
    }
}

void OkCancelDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Require("okButton", okButton).Require("cancelButton", cancelButton).Add("autoHide", autoHide);
    fields.Add("okButtonMessage", okButtonMessage).Add("cancelButtonMessage", cancelButtonMessage);
    fields.Add("message", message);
}

void OkCancelDialog::Init(Action<> onOk, Action<> onCancel) {
    Bind(*okButton, *this, std::move(onOk), autoHide);
    Bind(*cancelButton, *this, std::move(onCancel), autoHide);
}

}  // namespace Cordial::QuarryUtilities
