#include "utility/math/Numbers.h"

#include <cmath>

namespace Cordial::QuarryUtilities::QBUtilities {

float ClampRotation(float rotationValue) {
    return std::fmod(rotationValue, 360.0f) + (rotationValue < 0 ? 360.0f : 0.0f);
}

int GetDigitNum(std::int64_t number) {
    return number > 0 ? static_cast<int>(std::to_string(number).size()) : 1;
}

std::string GetDigitText(std::int64_t number) {
    std::string digits = std::to_string(number);
    const size_t exponent = GetDigitNum(number) - 1;
    const size_t unit = exponent / 3;
    if (unit == 0) {
        return digits;
    }
    if (unit > UnitTexts.size()) {
        return "infinite";
    }
    digits.resize(3);
    if (const size_t whole = exponent % 3 + 1; whole < digits.size()) {
        digits.insert(whole, ".");
    }
    return digits.append(UnitTexts[unit - 1]);
}

std::int64_t LongPow(std::int64_t x, std::int64_t y) {
    if (y < 0) {
        return x;
    }
    std::uint64_t power = 1;
    for (auto base = static_cast<std::uint64_t>(x); y > 0; y /= 2, base *= base) {
        power *= y % 2 == 1 ? base : 1;
    }
    return static_cast<std::int64_t>(power);
}

}  // namespace Cordial::QuarryUtilities::QBUtilities
