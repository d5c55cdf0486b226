#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Arithmetic and the short forms of large numbers.
namespace Cordial::QuarryUtilities::QBUtilities {

inline constexpr std::array<std::string_view, 5> UnitTexts{"k", "m", "b", "t", "q"};

/// Into 0..360; a negative multiple of 360 gives 360.
float ClampRotation(float rotationValue);
/// 1 for a number that is not positive.
int GetDigitNum(std::int64_t number);
/// Three digits, cut and not rounded, and a unit: 12345 is "12.3k".
std::string GetDigitText(std::int64_t number);
/// Wraps on overflow; a negative power gives x.
std::int64_t LongPow(std::int64_t x, std::int64_t y);

}  // namespace Cordial::QuarryUtilities::QBUtilities
