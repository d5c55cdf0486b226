#pragma once

#include "platform/Files.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace Cordial {

/// A disk whose every sync first waits, as on a laptop's disk under load or in a network home folder, and that counts
/// its syncs. The work itself is done by the disk below. A Replace goes through the operations here, so its syncs wait
/// too.
class SlowSyncDisk final : public Platform::Files {
public:
    SlowSyncDisk(std::shared_ptr<Platform::Files> disk, std::chrono::milliseconds delay);

    std::optional<std::string> Read(const Platform::Path& file) override;
    void Write(const Platform::Path& file, std::string_view bytes) override;
    void Append(const Platform::Path& file, std::string_view bytes) override;
    void Sync(const Platform::Path& file) override;
    void SyncFolder(const Platform::Path& folder) override;
    void Rename(const Platform::Path& from, const Platform::Path& to) override;
    void Remove(const Platform::Path& path) override;
    void CreateFolder(const Platform::Path& folder) override;
    bool Exists(const Platform::Path& path) const override;
    std::vector<Platform::Path> List(const Platform::Path& folder) const override;
    void Commit() override;
    void Settle() override;
    void Flush() override;

    /// Files and folders synced so far, from any thread.
    int SyncCount() const { return syncs; }

private:
    void Wait();

    std::shared_ptr<Platform::Files> disk;
    std::chrono::milliseconds delay;
    std::atomic<int> syncs = 0;
};

}  // namespace Cordial
