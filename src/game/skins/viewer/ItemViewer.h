#pragma once

#include "game/screens/GameStatePanel.h"

namespace Cordial {

class Camera;
class Canvas;
class ItemGroupController;
class MultLanguageText;
class NotiifcationMark;
namespace Wicker {
class ButtonParts;
}

/// The screen for choosing and buying skins. It has a canvas and a camera of its own, and comes and goes at once.
class ItemViewer : public GameStatePanel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Activate() override;
    void Deactivate() override;

    void Prepare();
    void Exit() { Deactivate(); }

private:
    void AfterFetch();
    void SetShown(bool isShown);

    Ref<SceneObject> canvas;
    Ref<ItemGroupController> groupController;
    Ref<Camera> viewerCamera;
    Ref<Canvas> mainCanvas;
    Ref<MultLanguageText> langText;
    Ref<Wicker::ButtonParts> exitButton;
    std::vector<Ref<Wicker::ButtonParts>> transButtons;  ///< The title's buttons that open it, one for each layout.
    std::vector<Ref<NotiifcationMark>> marks;

    Ref<NotiifcationMark> mark;
    bool isFirstShow = true;
};

}  // namespace Cordial
