#pragma once

#include "utility/ui/Panel.h"

namespace Cordial {

class Dropdown;
class TextField;
namespace QuarryUtilities {
class UGUIButton;
}

/// Lets a developer jump to any level of any stage pattern.
class DebugPanel : public QuarryUtilities::Panel {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Activate() override;
    /// Restarts the game with what was chosen.
    void Deactivate() override;

private:
    Ref<QuarryUtilities::UGUIButton> showButton;
    Ref<QuarryUtilities::UGUIButton> hideButton;
    Ref<Dropdown> stagePatternDropDown;
    Ref<TextField> stageLevelInput;
};

}  // namespace Cordial
