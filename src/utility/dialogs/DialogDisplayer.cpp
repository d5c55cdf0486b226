/*
 * Opens dialogs by template name, with one pool for each name, and closes them in the order they
 * were shown. A request goes through GetDialog, a type check, the caller's preparation and
 * ShowDialog, which queues the dialog. HideDialog takes the front of that queue, and the pool gets
 * the dialog back once its hide animation has ended.
 */
#include "utility/dialogs/DialogDisplayer.h"

#include "platform/Log.h"
#include "utility/core/MyAssetStore.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(DialogDisplayer);

Dialog* DialogDisplayer::GetDialog(const std::string& dialogName) {
    // The template is looked up on the first use of a name. A failed lookup stores nothing, so the
    // next call tries again.
    if (!dialogDictionary.contains(dialogName)) {
        const AssetRef<Template> source = MyAssetStore::Instance().GetAsset<Template>(dialogName, "Dialogs/");
        if (!source) {
            return nullptr;
        }
        auto& pool = Owner().AddComponent<DialogPool>();
        pool.SetOriginal(source);
        dialogDictionary[dialogName] = pool;
    }
    Dialog& dialog = dialogDictionary[dialogName]->GetInstance();
    // Set on each loan, since HideDialog and Reject use it as the key back to the pool. It must
    // not change while the dialog is out.
    dialog.DialogName = dialogName;
    return &dialog;
}

void DialogDisplayer::Reject(Dialog& dialog, const std::type_info& wanted) {
    Log::Error("{} does not match the type \"{}\".", dialog.DialogName, TypeName(wanted));
    // The instance has already left the pool, so without this a mismatch would lose it for reuse.
    dialogDictionary[dialog.DialogName]->ReturnInstance(dialog);
}

void DialogDisplayer::ShowDialog(Dialog& dialog) {
    dialog.Show();
    // The highest index makes it the last sibling, on top of the dialogs opened earlier.
    dialog.Owner().SetSiblingIndex(std::numeric_limits<int>::max());
    currentViewDialog.emplace(dialog);
}

MessageDialog* DialogDisplayer::ShowMessageDialog(const std::string& title, const std::string& message) {
    // The lambda may capture by reference because Open calls it before returning.
    return Open<MessageDialog>("DefaultMessageDialog", [&](MessageDialog& dialog) { dialog.Init(title, message); });
}

OKDialog* DialogDisplayer::ShowOkDialog(Action<> onOK) {
    return Open<OKDialog>("DefaultOkDialog", [&](OKDialog& dialog) { dialog.Init(onOK); });
}

OkCancelDialog* DialogDisplayer::ShowOkCancelDialog(Action<> onOk, Action<> onCancel) {
    return Open<OkCancelDialog>("DefaultOkCancelDialog", [&](OkCancelDialog& dialog) { dialog.Init(onOk, onCancel); });
}

void DialogDisplayer::HideDialog() {
    if (currentViewDialog.empty()) {
        return;
    }
    // Copied before the pop destroys the queue's own reference. If A was shown before B, this is
    // A.
    const Ref<Dialog> dialog = currentViewDialog.front();
    currentViewDialog.pop();
    // An entry whose dialog is gone, or whose name has no pool here, is just dropped from the
    // queue.
    if (!dialog || !dialogDictionary.contains(dialog->DialogName)) {
        return;
    }
    // Holds copies, because it runs after this method has returned.
    const auto giveBack = [dialog, pool = dialogDictionary[dialog->DialogName]] { pool->ReturnInstance(*dialog); };
    // The wait is set up before Hide, so the end of the animation cannot come first.
    MonobehaviourExtentsions::WaitAction(*this, dialog->OnHideAnimationEnd, giveBack);
    dialog->Hide();
}

void DialogDisplayer::HideAllDialog() {
    // Each call pops one entry, even one it then drops, so the loop ends.
    while (!currentViewDialog.empty()) {
        HideDialog();
    }
}

}  // namespace Cordial::QuarryUtilities
