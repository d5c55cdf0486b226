/*
 * Maps panel types to the panels found among its children and keeps a list of those it has shown.
 * SwitchPanel empties that list by hiding its panels, then adds the new one; a type without a
 * panel leaves nothing shown.
 */
#include "game/screens/PanelSwitcher.h"

#include "engine/assets/Fields.h"
#include "platform/Log.h"

namespace Cordial {

REGISTER_COMPONENT(PanelSwitcher);

void PanelSwitcher::Awake() {
    for (GameStatePanel* panel : GetComponentsInChildren<GameStatePanel>()) {
        // The first panel of a type keeps its place; a later one is logged and cannot be reached
        // through the switcher.
        if (!panelDic.try_emplace(panel->Type(), panel).second) {
            Log::Error("{} is a second screen of the type {}", panel->Path(), EnumName(panel->Type()));
        }
    }
}

void PanelSwitcher::SwitchPanel(PanelType panelType) {
    HideAll();
    AddPanel(panelType);
}

void PanelSwitcher::HideAll() {
    // The list is emptied before the loop, so a panel that calls back into the switcher while
    // closing does not change what is being walked.
    for (const PanelType shown : std::exchange(currentViewPanelTypeList, {})) {
        HidePanel(shown);
    }
}

void PanelSwitcher::AddPanel(PanelType panelType) {
    if (GameStatePanel* panel = GetPanel(panelType)) {
        panel->Activate();
        currentViewPanelTypeList.push_back(panelType);
    }
}

void PanelSwitcher::HidePanel(PanelType panelType) {
    if (GameStatePanel* panel = GetPanel(panelType)) {
        panel->Deactivate();
    }
}

GameStatePanel* PanelSwitcher::GetPanel(PanelType panelType) const {
    const auto entry = panelDic.find(panelType);
    return entry == panelDic.end() ? nullptr : entry->second.Get();
}

}  // namespace Cordial
