/*
 * Reports stored values that cannot be read, and passes on detailed storage messages when they are
 * enabled.
 */
#include "framework/storage/StoredText.h"

#include "engine/scene/Runtime.h"
#include "platform/Log.h"

namespace Cordial::RoverAvizuv::Storages {

void LogUnreadableValue(std::string_view key, const std::exception& error) {
    Log::Error("The stored value of {} is unreadable: {}", key, error.what());
}

StorageLogLevel& StorageLogLevel::Current() {
    return Runtime::Get<StorageLogLevel>();
}

void StorageLogLevel::Verbose(std::string_view line) {
    // Lines go out at Info level, and only while the level is exactly Vorbose.
    if (Current().logLevel == LogLevel::Vorbose) {
        Log::Write(Log::Level::Info, line);
    }
}

}  // namespace Cordial::RoverAvizuv::Storages
