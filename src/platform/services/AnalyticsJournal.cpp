/*
 * Turns each event into one line of JSON and appends it to a file, which is renamed first if the
 * line would take it past the size limit.
 */
#include "platform/services/AnalyticsJournal.h"

#include "platform/Host.h"
#include "platform/Log.h"

namespace Cordial::Platform {

void AnalyticsJournal::Append(std::string_view name, Json::Object params) const {
    const Path file = host.dataFolder / FileName;
    try {
        const std::string line =
            Json(Json::Object{{"service", service}, {"name", name}, {"params", std::move(params)}}).Dump() + '\n';
        std::error_code missing;
        const auto size = std::filesystem::file_size(file, missing);
        // Tested before the sum, because a failed file_size returns the largest possible value. A
        // file of 999,950 bytes is rotated for a line of 60, but one that would end at exactly
        // 1,000,000 is not.
        if (missing) {
            host.files->CreateFolder(host.dataFolder);
        } else if (size + line.size() > MaxBytes) {
            host.files->Rename(file, host.dataFolder / RotatedFileName);
        }
        host.files->Append(file, line);
    } catch (const FileError& error) {
        Log::Warning("Analytics journal: {}", error.what());
    }
}

}  // namespace Cordial::Platform
