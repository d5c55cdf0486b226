#pragma once

#include "utility/ui/Panel.h"

namespace Cordial {

enum class PanelType { None, Title, InGame, GameOver, StageClear, ChestSkinGet };

/// A full screen of the game, which the PanelSwitcher above it knows by its type.
class GameStatePanel : public QuarryUtilities::Panel {
public:
    void Describe(Fields& fields) override;

    /// Hides Component::Type, which a Component& still reaches.
    PanelType Type() const { return type; }

private:
    PanelType type = PanelType::None;
};

}  // namespace Cordial
