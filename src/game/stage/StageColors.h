#pragma once

namespace Cordial {

/// The colour that a powered object shares with its cable and plug.
enum class PhoneColor { Blue, Yellow, Green, Purple, Pink, Gray };

enum class FloorColor { Blue, Pink, Orange, Purple, Green, DarkPurple };

}  // namespace Cordial
