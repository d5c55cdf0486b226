#pragma once

#include <array>
#include <string_view>

namespace Cordial::RoverAvizuv {

/// The operators that authored conditions are built from. An unknown one is logged, and holds.
class Calculator {
public:
    enum class CompareOperation { Equal, NotEqual, Greater, Less, GreaterThanOrEqualTo, LessThanOrEqualTo };
    enum class BooleanOperation { And, Or, Xor };

    static constexpr std::array<std::string_view, 6> MarkStringListOfCompareOp{"==", "!=", ">", "<", ">=", "<="};

    template <class T>
    static bool Calculate(const T& value1, CompareOperation operation, const T& value2) {
        switch (operation) {
        case CompareOperation::Equal: return value1 == value2;
        case CompareOperation::NotEqual: return value1 != value2;
        case CompareOperation::Greater: return value1 > value2;
        case CompareOperation::Less: return value1 < value2;
        case CompareOperation::GreaterThanOrEqualTo: return value1 >= value2;
        case CompareOperation::LessThanOrEqualTo: return value1 <= value2;
        }
        LogUnexpected(static_cast<int>(operation));
        return true;
    }
    static bool Calculate(bool value1, BooleanOperation operation, bool value2);

    static std::string_view ToMarkString(CompareOperation operation);
    static std::string_view ToShortString(CompareOperation operation);

private:
    static void LogUnexpected(int operation);
    static std::string_view Pick(const std::array<std::string_view, 6>& texts, CompareOperation operation);
};

}  // namespace Cordial::RoverAvizuv
