/*
 * Holds the preferences as one JSON object in memory, answers typed lookups from it and writes it
 * back whole. Setters and deletions only change that object and raise two flags; the handler of
 * the Destruction phase then saves once for however many changes a tick made. The destructor
 * writes whatever is still unsaved.
 */
#include "engine/assets/Preferences.h"

#include "engine/math/Math.h"
#include "engine/scene/Runtime.h"
#include "platform/Host.h"
#include "platform/Log.h"

namespace Cordial {
namespace {

Platform::Path File() {
    return Runtime::Host().dataFolder / Preferences::FileName;
}

// A later save replaces the file and would lose what could not be parsed, so it is moved away
// first. A failure to move it is only logged, and loading goes on with no entries.
void KeepUnreadableFile() {
    try {
        Log::Warning("Preferences: kept the file as {}", Runtime::Host().files->MoveAside(File()).string());
    } catch (const Platform::FileError& error) {
        Log::Error("Preferences: {}", error.what());
    }
}

}  // namespace

Preferences::Preferences() {
    try {
        if (const auto text = Runtime::Host().files->Read(File())) {
            entries = Json::Parse(*text).AsObject();
        }
    } catch (const std::runtime_error& error) {
        Log::Error("Preferences: cannot read {}: {}", File().string(), error.what());
        KeepUnreadableFile();
    }
    Runtime::Current().On(Phase::Destruction, [this] {
        if (isSaveDue) {
            Save();
        }
    });
}

Preferences::~Preferences() {
    Save();
}

Preferences& Preferences::Current() {
    return Runtime::Get<Preferences>();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return entries[key].IsInteger() ? Saturate<int>(entries[key].AsInteger()) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return entries[key].IsNumber() ? static_cast<float>(entries[key].AsNumber()) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return entries[key].IsString() ? entries[key].AsString() : std::string(defaultValue);
}

void Preferences::Set(std::string_view key, Json value) {
    // 2 and 2.0 may compare equal, yet GetInt accepts only an integer, so a change of kind is
    // stored too.
    if (entries[key] != value || entries[key].IsInteger() != value.IsInteger()) {
        entries.Set(key, std::move(value));
        MarkChanged();
    }
}

void Preferences::DeleteKey(std::string_view key) {
    Json::Object kept = entries.AsObject();
    if (std::erase_if(kept, [key](const auto& entry) { return entry.first == key; }) > 0) {
        entries = std::move(kept);
        MarkChanged();
    }
}

void Preferences::DeleteAll() {
    entries = Json::Object();
    MarkChanged();
}

bool Preferences::Save() {
    // Falls before the attempt, whereas isDirty falls only after a successful write: a failed save
    // waits for the next change, an explicit call or destruction.
    isSaveDue = false;
    try {
        if (isDirty) {
            Runtime::Host().files->Replace(File(), entries.Dump(1));
            isDirty = false;
        }
    } catch (const Platform::FileError& error) {
        Log::Error("Preferences: {}", error.what());
    }
    return !isDirty;
}

}  // namespace Cordial
