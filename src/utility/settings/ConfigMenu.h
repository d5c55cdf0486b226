#pragma once

#include "utility/settings/GameConfig.h"
#include "utility/ui/Panel.h"
#include "utility/widgets/ToggleSwitch.h"

namespace Cordial::QuarryUtilities {

/// Ties a switch to one setting.
class ConfigButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the stored value; the first call also begins to listen to the switch.
    void Init();

private:
    ConfigValueName valueName = ConfigValueName::UseVibration;
    Ref<ToggleSwitch> toggleSwitch;
    bool isBound = false;
};

/// Opens and closes the settings panel, which makes way for any other window: it closes at once when a window of the
/// `WindowQueue` opens, or when it is no longer offered.
class ConfigMenu : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// While not offered, the button takes no taps.
    void SetOffered(bool offered);

private:
    void InitButtons();

    Ref<UGUIButton> showButton;
    std::vector<Ref<UGUIButton>> hideButtons;
    Ref<Panel> configPanel;
    std::vector<Ref<ConfigButton>> configButtons;
};

}  // namespace Cordial::QuarryUtilities
