#include "framework/values/Calculator.h"

#include "platform/Log.h"

namespace Cordial::RoverAvizuv {

bool Calculator::Calculate(bool value1, BooleanOperation operation, bool value2) {
    switch (operation) {
    case BooleanOperation::And: return value1 && value2;
    case BooleanOperation::Or: return value1 || value2;
    case BooleanOperation::Xor: return value1 != value2;
    }
    LogUnexpected(static_cast<int>(operation));
    return true;
}

std::string_view Calculator::ToMarkString(CompareOperation operation) {
    return Pick(MarkStringListOfCompareOp, operation);
}

std::string_view Calculator::ToShortString(CompareOperation operation) {
    return Pick({"EQ", "NOT", "GT", "LT", "GTE", "LTE"}, operation);
}

void Calculator::LogUnexpected(int operation) {
    Log::Error("unexpected operation type {}", operation);
}

std::string_view Calculator::Pick(const std::array<std::string_view, 6>& texts, CompareOperation operation) {
    if (const auto index = static_cast<size_t>(operation); index < texts.size()) {
        return texts[index];
    }
    LogUnexpected(static_cast<int>(operation));
    return "";
}

}  // namespace Cordial::RoverAvizuv
