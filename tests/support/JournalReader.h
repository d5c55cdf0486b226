#pragma once

#include "platform/Files.h"
#include "platform/Strings.h"
#include "platform/services/AnalyticsJournal.h"

namespace Cordial {

/// What an analytics stand-in has received, each as its name and, if it has any, its parameters' JSON.
inline std::vector<std::string> Heard(const Platform::TemporaryFolder& dataFolder, std::string_view service) {
    const auto text = Platform::Files().Read(dataFolder.Location() / Platform::AnalyticsJournal::FileName);
    std::vector<std::string> events;
    for (const std::string& line : Strings::Split(text.value_or(""), '\n')) {
        if (const Json entry = line.empty() ? Json() : Json::Parse(line); entry["service"] == Json(service)) {
            const Json& params = entry["params"];
            events.push_back(entry["name"].AsString() + (params.AsObject().empty() ? "" : " " + params.Dump()));
        }
    }
    return events;
}

}  // namespace Cordial
