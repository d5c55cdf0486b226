#pragma once

#include "game/screens/GameStatePanel.h"

#include <map>

namespace Cordial {

/// Knows the screens that were active below it when it woke, and shows one in place of those shown before.
class PanelSwitcher : public Component {
public:
    void Awake() override;

    void SwitchPanel(PanelType panelType);
    void HideAll();
    /// Shows a screen over the others.
    void AddPanel(PanelType panelType);
    /// The screen still counts as shown, so the next switch hides it again.
    void HidePanel(PanelType panelType);
    /// Null for a type without a screen.
    GameStatePanel* GetPanel(PanelType panelType) const;

private:
    std::map<PanelType, Ref<GameStatePanel>> panelDic;
    std::vector<PanelType> currentViewPanelTypeList;
};

}  // namespace Cordial
