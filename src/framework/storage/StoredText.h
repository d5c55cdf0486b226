#pragma once

#include "engine/assets/Fields.h"
#include "platform/Strings.h"

#include <fmt/core.h>

namespace Cordial::RoverAvizuv::Storages {

/// A value as a store keeps it: "True" or "False", a number's digits, a text as it is, and anything else as JSON.
template <class T>
std::string ToStoredText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T> || std::convertible_to<const T&, std::string_view>) {
        return fmt::format("{}", value);
    } else {
        return ToJson(value).Dump();
    }
}

/// Throws a std::runtime_error for a text that is no T.
template <class T>
T FromStoredText(const std::string& text) {
    if constexpr (std::same_as<T, std::string>) {
        return text;
    } else if constexpr (std::is_arithmetic_v<T>) {
        static_assert(OneOf<T, bool, int, std::int64_t, float, double>, "Unsupported primitive type");
        const auto value = Strings::Parse<T>(text);
        return value ? *value : throw FieldError("the text is no " + TypeName<T>());
    } else {
        T value{};
        FromSavedJson(Json::Parse(text), value);
        return value;
    }
}

void LogUnreadableValue(std::string_view key, const std::exception& error);

/// Empty, with an error in the log, for a text that is no T.
template <class T>
std::optional<T> ReadStoredText(std::string_view key, const std::string& text) {
    try {
        return FromStoredText<T>(text);
    } catch (const std::runtime_error& error) {
        LogUnreadableValue(key, error);
        return std::nullopt;
    }
}

enum class LogLevel { Vorbose, Info };

/// How much the storages say about their work.
struct StorageLogLevel {
    LogLevel logLevel = LogLevel::Info;

    static StorageLogLevel& Current();
    /// Logs the line only at LogLevel::Vorbose.
    static void Verbose(std::string_view line);
};

}  // namespace Cordial::RoverAvizuv::Storages
