/*
 * Keeps one copy of the dialogs, made from a template, and passes calls on to it; apart from that
 * it offers the operating system's alerts. A failed attempt to make the copy leaves the reference
 * empty, so LoadDefaultDialogs can be called again. Until the copy exists, forwarded calls do
 * nothing and drop the actions they were given. The alerts do not depend on the copy.
 */
#include "framework/dialogs/TopDialogsManager.h"

#include "engine/assets/Fields.h"
#include "framework/dialogs/TopDialogs.h"
#include "platform/Host.h"
#include "platform/services/Alerts.h"

namespace Cordial::RoverAvizuv::UI {

namespace {

void ShowAlert(const Platform::Alert& alert, Action<int> done) {
    Runtime::Host().Service<Platform::Alerts>().Show(alert, std::move(done));
}

}  // namespace

void TopDialogsManager::Describe(Fields& fields) {
    fields.Add("topDialogsPrefab", topDialogsPrefab);
}

void TopDialogsManager::Init() {
    if (BeginInit()) {
        LoadDefaultDialogs();
    }
}

bool TopDialogsManager::LoadDefaultDialogs() {
    // While a copy exists it is kept, along with its pending actions, and its Init does not run a
    // second time.
    if (dialogs) {
        return true;
    }
    if (!topDialogsPrefab) {
        Log::Error("TopDialog: Fernbase_TopDialogs Prefab が空です。");
        return false;
    }
    SceneObject& copy = Instantiate(*topDialogsPrefab);
    dialogs = copy.GetComponent<TopDialogs>();
    if (!dialogs) {
        // Without the component nothing could drive or hide this copy, so it is removed at once
        // instead of staying in the scene.
        copy.DestroyNow();
        Log::Error("TopDialog: Fernbase_TopDialog Prefab に TopDialogs Component が見つかりませんでした。");
        return false;
    }
    dialogs->Init();
    return true;
}

bool TopDialogsManager::HasDialogs() const {
    return dialogs != nullptr;
}

// The argument types are deduced from the member pointer alone; std::type_identity_t keeps the
// passed values out of the deduction, so they simply convert to what the operation takes. The
// values are then moved into the call. As the body stands in this source file, other files cannot
// instantiate it.
template <class... Args>
void TopDialogsManager::Forward(void (TopDialogs::*operation)(Args...), std::type_identity_t<Args>... args) {
    if (dialogs) {
        ((*dialogs).*operation)(std::move(args)...);
    }
}

void TopDialogsManager::ShowIndicator() {
    Forward(&TopDialogs::ShowIndicator);
}
void TopDialogsManager::HideIndicator() {
    Forward(&TopDialogs::HideIndicator);
}
void TopDialogsManager::HideAll() {
    Forward(&TopDialogs::HideAll);
}
void TopDialogsManager::ShowPreCMPDialog(Action<> accepted) {
    Forward(&TopDialogs::ShowPreCMPDialog, std::move(accepted));
}
void TopDialogsManager::ShowConsentDialog(Action<> accepted) {
    Forward(&TopDialogs::ShowConsentDialog, std::move(accepted));
}
void TopDialogsManager::ShowPreATTDialog(Action<> accepted) {
    Forward(&TopDialogs::ShowPreATTDialog, std::move(accepted));
}
void TopDialogsManager::ShowATTDialog(Action<> done) {
    Forward(&TopDialogs::ShowATTDialog, std::move(done));
}
void TopDialogsManager::ShowUpdateDialog() {
    Forward(&TopDialogs::ShowUpdateDialog);
}

bool TopDialogsManager::ShowRateDialog(Action<int> rated, Action<> canceled) {
    // On false both actions have been dropped, so the caller has to carry on by itself.
    Forward(&TopDialogs::ShowRateDialog, std::move(rated), std::move(canceled));
    return HasDialogs();
}

void TopDialogsManager::ShowNative3ButtonsDialog(std::string title, std::string desc, std::string first,
                                                 std::string second, std::string third, Action<int> done) {
    // The order of the captions decides which index done receives.
    ShowAlert({std::move(title), std::move(desc), {std::move(first), std::move(second), std::move(third)}},
              std::move(done));
}

void TopDialogsManager::ShowNative2ButtonsDialog(std::string title, std::string desc, std::string first,
                                                 std::string second, Action<int> done) {
    ShowAlert({std::move(title), std::move(desc), {std::move(first), std::move(second)}}, std::move(done));
}

void TopDialogsManager::ShowNative1ButtonDialog(std::string title, std::string desc, std::string first, Action<> done) {
    // With a single button the index says nothing, so it is discarded to fit an action without
    // parameters. That action is called without a check and must not be empty.
    ShowAlert({std::move(title), std::move(desc), {std::move(first)}}, [done = std::move(done)](int) { done(); });
}

void TopDialogsManager::ShowNativeOkButtonDialog(std::string title, std::string desc, Action<> done) {
    ShowNative1ButtonDialog(std::move(title), std::move(desc), "OK", std::move(done));
}

}  // namespace Cordial::RoverAvizuv::UI
