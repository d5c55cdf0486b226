#pragma once

#include "game/stage/NoBatteryObject.h"

namespace Cordial {

class Animator;

/// Opens when it first gets power, and is done once it has handed over a puzzle piece or coins.
class TreasureBox : public NoBatteryObject {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnConnected() override;
    void OnDisconnected() override {}
    virtual void PresentItem();

protected:
    void Rattle(float strength);
    void OpenLid();
    /// Has OnStageClear called once, before the window with the stage's reward opens.
    void AwaitRewardWindow();
    virtual void OnStageClear();

    bool isOpen = false;

private:
    Routine PresentPiece();
    void PresentCoins();

    Ref<Animator> boxAnimator;
    Ref<SceneObject> puzzleObj;
    bool isPuzzle = false;  ///< It gives a piece, and not coins.
};

}  // namespace Cordial
