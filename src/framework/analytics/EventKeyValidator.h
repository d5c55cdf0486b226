#pragma once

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

    /// Never fails and never logs.
    static Validation ValidateName(std::string_view name);
    static Validation Validate(std::string_view name) { return ValidateName(name); }
    static Validation ValidateWithoutAssertion(std::string_view name) { return ValidateName(name); }
};

}  // namespace Cordial::RoverAvizuv::Analytics
