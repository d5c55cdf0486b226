#pragma once

#include "platform/Files.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace Cordial {

/// A disk whose every sync first waits, as on a laptop's disk under load or in a network home folder, and that counts
/// its syncs. The work itself is done by the disk below. A Replace goes through the operations here, so its syncs wait
/// too.
class SlowSyncDisk final : public Platform::FilesOver {
public:
    SlowSyncDisk(std::shared_ptr<Platform::Files> disk, std::chrono::milliseconds delay);

    void Sync(const Platform::Path& file) override;
    void SyncFolder(const Platform::Path& folder) override;
    void Replace(const Platform::Path& file, std::string_view bytes) override;

    /// Files and folders synced so far, from any thread.
    int SyncCount() const { return syncs; }

private:
    void Wait();

    std::chrono::milliseconds delay;
    std::atomic<int> syncs = 0;
};

}  // namespace Cordial
