/*
 * Declares the stock dialogs that DialogDisplayer opens by type. Each adds an Init overload that
 * takes the texts or answers for one showing, while Describe ties the widgets and flags to the
 * template's fields. Init uses the widgets at once, so they must be in place before it is called.
 */
#pragma once

#include "utility/dialogs/Dialog.h"
#include "utility/ui/UGUIButton.h"
#include "utility/ui/UIText.h"

namespace Cordial::QuarryUtilities {

/// A title and a message.
class MessageDialog : public Dialog {
public:
    void Describe(Fields& fields) override;

    using Dialog::Init;
    // Without the using line above, this overload would hide the inherited Init from callers.
    void Init(std::string titleText, std::string messageText);

private:
    Ref<AbstractUGUIText> title;
    Ref<AbstractUGUIText> message;
};

/// A dialog with an OK button.
class OKDialog : public Dialog {
public:
    void Describe(Fields& fields) override;

    using Dialog::Init;
    void Init(Action<> onOK);
    virtual void OnOK();

private:
    Ref<UGUIButton> okButton;
    // Read when Init binds the button, not at the click.
    bool autoHide = true;
};

/// A question with an OK button and a cancel button.
class OkCancelDialog : public Dialog {
public:
    void Describe(Fields& fields) override;

    using Dialog::Init;
    void Init(Action<> onOk, Action<> onCancel);

    AbstractUGUIText& OkButtonMessage() const { return *okButtonMessage; }
    AbstractUGUIText& CancelButtonMessage() const { return *cancelButtonMessage; }
    AbstractUGUIText& Message() const { return *message; }

private:
    Ref<UGUIButton> okButton;
    Ref<UGUIButton> cancelButton;
    // Shared by both buttons, so either both ask for a hide after their answer or neither does.
    bool autoHide = true;
    Ref<AbstractUGUIText> okButtonMessage;
    Ref<AbstractUGUIText> cancelButtonMessage;
    Ref<AbstractUGUIText> message;
};

}  // namespace Cordial::QuarryUtilities
