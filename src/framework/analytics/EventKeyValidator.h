#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Cordial::RoverAvizuv::Analytics {

/// A repaired name, and what was wrong with it.
struct Validation {
    std::vector<std::string> errors;
    std::string validName;

    bool HasError() const { return !errors.empty(); }
    /// The errors, one a line.
    std::string ToString() const;
};

/// Repairs a name so that every service takes it: ASCII letters, digits and underscores, and no reserved prefix.
class EventKeyValidator {
public:
    static constexpr size_t MaxLength = 40;
    static constexpr std::array<std::string_view, 4> prohibitedPrefixes{"firebase_", "google_", "ga_", "unity_"};
    static constexpr std::string_view replaceToUnderScore = ".-+ ";
    static constexpr std::string_view validChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890_";

    /// Never fails and never logs.
    static Validation ValidateName(std::string_view name);
    static Validation Validate(std::string_view name) { return ValidateName(name); }
    static Validation ValidateWithoutAssertion(std::string_view name) { return ValidateName(name); }
};

}  // namespace Cordial::RoverAvizuv::Analytics
