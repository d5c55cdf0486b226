/*
 * Turns a text into a name built from the allowed characters and collects a message for each
 * repair. ValidateName takes characters off the front, keeps, replaces or drops them, and then
 * settles prefix, emptiness and length in that order. A faulty name is not rejected but comes back
 * changed, with its errors.
 */
#include "framework/analytics/EventKeyValidator.h"

namespace Cordial::RoverAvizuv::Analytics {

namespace {

/// Takes one whole UTF-8 character off the front of a text that is not empty.
std::string_view TakeCharacter(std::string_view& text) {
    const auto isContinuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    size_t length = 1;
    // Continuation bytes go with their lead byte, so a two-byte letter yields one error, not two.
    while (static_cast<unsigned char>(text.front()) >= 0x80 && length < text.size() && isContinuation(text[length])) {
        ++length;
    }
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}

}  // namespace

std::string Validation::ToString() const {
    std::string text;
    for (const std::string& error : errors) {
        text += (text.empty() ? "" : "\n") + error;
    }
    return text;
}

Validation EventKeyValidator::ValidateName(std::string_view name) {
    Validation result;
    auto& [errors, validName] = result;
    while (!name.empty()) {
        const std::string_view character = TakeCharacter(name);
        if (validChars.find(character) != std::string_view::npos) {
            validName += character;
            continue;
        }
        if (replaceToUnderScore.find(character) != std::string_view::npos) {
            validName += '_';
        }
        errors.push_back("Wrong char:" + std::string(character));
    }
    // At most one X is added, as no prefix starts with X: "ga_x" becomes "Xga_x".
    for (const std::string_view prefix : prohibitedPrefixes) {
        if (validName.starts_with(prefix)) {
            validName.insert(0, "X");
            errors.push_back("Invalid prefix:" + std::string(prefix));
        }
    }
    if (validName.empty()) {
        validName = "Invalid";
        errors.emplace_back("Name is empty");
    } else if (validName.size() > MaxLength) {
        // The cut comes after the X: 40 characters starting with "ga_" grow to 41 and lose the
        // last.
        validName.resize(MaxLength);
        errors.emplace_back("Name is too long");
    }
    return result;
}

}  // namespace Cordial::RoverAvizuv::Analytics
