/*
 * Looks up the service's token for an event name in a table loaded from settings, and reads and
 * rewrites the old log of sent events. The log is kept in memory once read, and SaveData depends
 * on that read having found one.
 */
#include "framework/analytics/bridges/AdjustEventManager.h"

#include "framework/storage/PlayerPrefs.h"
#include "platform/Strings.h"

namespace Cordial::RoverAvizuv::Analytics {

AdjustEventManager::AdjustEvent::AdjustEvent(std::string_view id) : Id(Strings::Trim(id)) {}

void AdjustEventManager::AdjustEvent::Describe(Fields& fields) {
    fields.Require("id", Id).Require("token", Token);
}

void AdjustEventManager::AdjustEvent::Trim() {
    // GetToken compares names exactly, so a blank left at either end would keep an event from
    // being found.
    Id = std::string(Strings::Trim(Id));
    Token = std::string(Strings::Trim(Token));
}

void AdjustEventManager::AdjustEventLogData::Describe(Fields& fields) {
    fields.Add("SentEventIds", SentEventIds);
}

void AdjustEventManager::Describe(Fields& fields) {
    fields.Add("adjustEvents", adjustEvents);
}

std::unordered_set<std::string> AdjustEventManager::GetIds() const {
    std::unordered_set<std::string> ids;
    for (const AdjustEvent& event : adjustEvents) {
        ids.insert(event.Id);
    }
    return ids;
}

std::optional<std::string> AdjustEventManager::GetToken(std::string_view id) const {
    // If an id is listed twice, the first entry gives the token.
    const auto found = std::ranges::find(adjustEvents, id, &AdjustEvent::Id);
    return found == adjustEvents.end() ? std::nullopt : std::optional(found->Token);
}

std::vector<std::string> AdjustEventManager::GetSentEventIdsInObsolescence() {
    data = IOUtility::PlayerPrefs::LoadEncryptedObject<AdjustEventLogData>(AdjustEventLogDataKey);
    // With no stored log the list is empty, but `data` stays unset, so a later SaveData writes
    // nothing.
    return data.value_or(AdjustEventLogData()).SentEventIds;
}

void AdjustEventManager::SaveData() const {
    if (data) {
        IOUtility::PlayerPrefs::SaveEncryptedObject(AdjustEventLogDataKey, *data);
    }
}

}  // namespace Cordial::RoverAvizuv::Analytics
