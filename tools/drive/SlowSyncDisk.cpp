#include "drive/SlowSyncDisk.h"

#include <thread>

namespace Cordial {

SlowSyncDisk::SlowSyncDisk(std::shared_ptr<Platform::Files> disk, std::chrono::milliseconds delay)
    : disk(std::move(disk)), delay(delay) {}

std::optional<std::string> SlowSyncDisk::Read(const Platform::Path& file) {
    return disk->Read(file);
}

void SlowSyncDisk::Write(const Platform::Path& file, std::string_view bytes) {
    disk->Write(file, bytes);
}

void SlowSyncDisk::Append(const Platform::Path& file, std::string_view bytes) {
    disk->Append(file, bytes);
}

void SlowSyncDisk::Sync(const Platform::Path& file) {
    Wait();
    disk->Sync(file);
}

void SlowSyncDisk::SyncFolder(const Platform::Path& folder) {
    Wait();
    disk->SyncFolder(folder);
}

void SlowSyncDisk::Rename(const Platform::Path& from, const Platform::Path& to) {
    disk->Rename(from, to);
}

void SlowSyncDisk::Remove(const Platform::Path& path) {
    disk->Remove(path);
}

void SlowSyncDisk::CreateFolder(const Platform::Path& folder) {
    disk->CreateFolder(folder);
}

bool SlowSyncDisk::Exists(const Platform::Path& path) const {
    return disk->Exists(path);
}

std::vector<Platform::Path> SlowSyncDisk::List(const Platform::Path& folder) const {
    return disk->List(folder);
}

void SlowSyncDisk::Commit() {
    disk->Commit();
}

void SlowSyncDisk::Settle() {
    disk->Settle();
}

void SlowSyncDisk::Flush() {
    disk->Flush();
}

void SlowSyncDisk::Wait() {
    ++syncs;
    std::this_thread::sleep_for(delay);
}

}  // namespace Cordial
