#pragma once

#include "framework/core/SettingsObject.h"

#include <unordered_set>

namespace Cordial::RoverAvizuv::Analytics {

/// The table of the attribution service's event tokens, and the reader of the sent-event log of earlier versions.
class AdjustEventManager : public SettingsObject<AdjustEventManager> {
public:
    static constexpr std::string_view AdjustEventLogDataKey = "AdjustEventLog";

    /// An event's name, and the token that the service knows it by.
    struct AdjustEvent {
        AdjustEvent() = default;
        explicit AdjustEvent(std::string_view id);

        void Describe(Fields& fields);
        void Trim();

        std::string Id;
        std::string Token;
    };

    /// What earlier versions recorded as sent.
    struct AdjustEventLogData {
        std::vector<std::string> SentEventIds;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init() override { BeginInit(); }

    std::unordered_set<std::string> GetIds() const;
    std::optional<std::string> GetToken(std::string_view id) const;
    std::vector<std::string> GetSentEventIdsInObsolescence();
    /// Writes the old log back, if one was read.
    void SaveData() const;

private:
    std::vector<AdjustEvent> adjustEvents;
    std::optional<AdjustEventLogData> data;
};

}  // namespace Cordial::RoverAvizuv::Analytics
