#pragma once

namespace Cordial {

/// The player's answer to an offer to go on after a game over.
enum class ContinueRequestType { Continue, NoThanks, TimeOut };

}  // namespace Cordial
