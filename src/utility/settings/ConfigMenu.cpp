/*
 * Connects the settings panel to GameConfig. Values flow from GameConfig to the switches at Start
 * and before each opening by the button, and back whenever a switch changes. The panel closes by
 * its hide buttons, by another window opening or by the offer being withdrawn.
 */
#include "utility/settings/ConfigMenu.h"

#include "engine/assets/Fields.h"
#include "engine/ui/WindowQueue.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(ConfigButton);
REGISTER_COMPONENT(ConfigMenu);

void ConfigButton::Describe(Fields& fields) {
    fields.Require("valueName", valueName).Require("toggleSwitch", toggleSwitch);
}

// On the first call the switch is set before the listener exists, so filling it in cannot write to
// the setting. `isBound` keeps later calls from adding a second listener.
void ConfigButton::Init() {
    toggleSwitch->SetIsOn(GameConfig::Instance().GetValue(valueName));
    if (!std::exchange(isBound, true)) {
        toggleSwitch->OnValueChanged.AddListener(
            *this, [this](bool value) { GameConfig::Instance().OnChangeValue(valueName, value); });
    }
}

void ConfigMenu::Describe(Fields& fields) {
    fields.Require("showButton", showButton).Add("hideButtons", hideButtons);
    fields.Require("configPanel", configPanel).Add("configButtons", configButtons);
}

void ConfigMenu::Start() {
    showButton->AddListener(*this, [this] {
        // Refreshed before the panel shows, since a setting may have changed elsewhere since the
        // last opening.
        InitButtons();
        configPanel->Activate();
    });
    for (const Ref<UGUIButton>& button : hideButtons) {
        button->AddListener(*this, [this] { configPanel->Deactivate(); });
    }
    WindowQueue::Current().opening.AddListener(*this, [this] { configPanel->Hide(); });
    InitButtons();
}

// Offering it again only frees the button; a panel that was hidden stays closed until the next
// tap.
void ConfigMenu::SetOffered(bool offered) {
    showButton->SetInteractable(offered);
    if (!offered) {
        configPanel->Hide();
    }
}

void ConfigMenu::InitButtons() {
    for (const Ref<ConfigButton>& button : configButtons) {
        button->Init();
    }
}

}  // namespace Cordial::QuarryUtilities
