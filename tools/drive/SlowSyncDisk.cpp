#include "drive/SlowSyncDisk.h"

#include <thread>

namespace Cordial {

SlowSyncDisk::SlowSyncDisk(std::shared_ptr<Platform::Files> disk, std::chrono::milliseconds delay)
    : FilesOver(std::move(disk)), delay(delay) {}

void SlowSyncDisk::Sync(const Platform::Path& file) {
    Wait();
    FilesOver::Sync(file);
}

void SlowSyncDisk::SyncFolder(const Platform::Path& folder) {
    Wait();
    FilesOver::SyncFolder(folder);
}

void SlowSyncDisk::Replace(const Platform::Path& file, std::string_view bytes) {
    // Step by step, through the syncs here, rather than whole on the disk below.
    Files::Replace(file, bytes);  // NOLINT(bugprone-parent-virtual-call)
}

void SlowSyncDisk::Wait() {
    ++syncs;
    std::this_thread::sleep_for(delay);
}

}  // namespace Cordial
