/*
 * Opens and closes the skin viewer over the main screen. Awake waits for the fetch to end, after
 * which AfterFetch picks the button that opens the viewer. Opening swaps the canvases and hands
 * over to the group controller; closing lets the controller wear the picks before the main screen
 * returns.
 */
#include "game/skins/viewer/ItemViewer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/loop/MyGameManager.h"
#include "game/screens/MultLanguageText.h"
#include "game/screens/NotiifcationMark.h"
#include "game/skins/viewer/ItemGroupController.h"
#include "platform/Log.h"
#include "utility/wicker/ButtonParts.h"

namespace Cordial {

REGISTER_COMPONENT(ItemViewer);

void ItemViewer::Describe(Fields& fields) {
    GameStatePanel::Describe(fields);
    fields.Require("canvas", canvas).Require("groupController", groupController).Require("viewerCamera", viewerCamera);
    fields.Require("langText", langText).Require("exitButton", exitButton);
    fields.Add("mainCanvas", mainCanvas).Add("transButtons", transButtons).Add("marks", marks);
}

void ItemViewer::Awake() {
    MyGameManager::Instance()->endFetchEvent.AddListener(*this, [this] { AfterFetch(); });
    Log::Debug("ok{}", Owner().name);
    exitButton->ResistEvent([this] { Exit(); });
}

void ItemViewer::AfterFetch() {
    // A layout is an index into both lists, so the shorter one sets the limit: 3 buttons and 2
    // marks leave 2 layouts.
    const int layout = MyGameManager::Instance()->SkinButtonLayout(std::min(transButtons.size(), marks.size()));
    mark = marks.at(layout);
    transButtons.at(layout)->ResistEvent([this] { Activate(); });
}

void ItemViewer::Prepare() {
    groupController->Prepare();
}

void ItemViewer::Activate() {
    SetShown(true);
    // The controller's Prepare spawns the icons, so a second run would double them. Waiting for
    // the first opening also spares the cost until the viewer is used.
    if (std::exchange(isFirstShow, false)) {
        Prepare();
    }
    groupController->Activate();
    using enum LanguageTranslater::WordId;
    langText->ChangeText(MyGameManager::Instance()->IsAvailablePuzzle ? HowToGetSkinPuzzle : HowToGetSkin);
}

void ItemViewer::Deactivate() {
    groupController->Deactivate();
    SetShown(false);
    // Shown again after the controller has closed, as coins and skins may have changed in the
    // viewer.
    mark->Show();
}

void ItemViewer::SetShown(bool isShown) {
    canvas->SetActive(isShown);
    viewerCamera->Owner().SetActive(isShown);
    mainCanvas->SetEnabled(!isShown);
}

}  // namespace Cordial
