#pragma once

#include "platform/Json.h"

namespace Cordial::Platform {

class Host;

/// Where the analytics stand-ins write what they receive: one JSON object a line, in the data folder.
class AnalyticsJournal {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::string_view RotatedFileName = "analytics.1.jsonl";
    static constexpr size_t MaxBytes = 1'000'000;

    AnalyticsJournal(Host& host, std::string_view service) : host(host), service(service) {}

    /// A failed write is logged and costs only its line.
    void Append(std::string_view name, Json::Object params = {}) const;

private:
    Host& host;
    std::string service;
};

}  // namespace Cordial::Platform
