#pragma once

namespace Cordial::QuarryUtilities {

/// The six sides of something, and its middle.
enum class Direction { Left, Right, Up, Down, Foward, Back, Center };

}  // namespace Cordial::QuarryUtilities
