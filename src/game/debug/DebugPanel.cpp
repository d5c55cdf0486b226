/*
 * Opens with the current level filled in and, on closing, applies the chosen stage pattern and
 * changes to the typed level. Both buttons go through the overridden Activate and Deactivate, so
 * hiding the panel always restarts the stage.
 */
#include "game/debug/DebugPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/TextField.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/StageGenerator.h"
#include "platform/Strings.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial {

REGISTER_COMPONENT(DebugPanel);

void DebugPanel::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields.Require("showButton", showButton).Require("hideButton", hideButton);
    fields.Require("stagePatternDropDown", stagePatternDropDown).Require("stageLevelInput", stageLevelInput);
}

void DebugPanel::Start() {
    showButton->AddListener(*this, [this] { Activate(); });
    hideButton->AddListener(*this, [this] { Deactivate(); });
}

void DebugPanel::Activate() {
    stageLevelInput->SetValue(std::to_string(MyGameManager::Instance()->CurrentLevel()));
    Panel::Activate();
}

void DebugPanel::Deactivate() {
    StageGenerator& generator = *StageGenerator::Instance();
    // The pattern is applied before ChangeLevel at the end, so that the level is changed with the
    // new pattern in place.
    generator.CurrentStagePatternID = stagePatternDropDown->Caption();
    generator.ApplyStagePattern();
    MyGameManager& game = *MyGameManager::Instance();
    // Text that is not a number falls back to the current level.
    const int level = Strings::Parse<int>(stageLevelInput->Value()).value_or(game.CurrentLevel());
    Panel::Deactivate();
    game.ChangeLevel(level);
}

}  // namespace Cordial
