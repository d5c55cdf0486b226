#pragma once

#include "platform/Json.h"

namespace Cordial {

class Driver;

/// Teaches a driver to play the puzzle: drag, drop, advance, solve and blunder.
void DefinePuzzleCommands(Driver& driver);

/// The puzzle's fields of the driver's state.
Json PuzzleState();
/// The puzzle's fields of the driver's usage: how long the latest stage built ahead at a clear took, and how many were.
Json PuzzleUsage();

}  // namespace Cordial
