#pragma once

#include "platform/Files.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Cordial::Platform {

/// Files whose replacements a thread of their own writes, so that the caller does not wait for the disk. Until a file
/// is written, this process reads the new bytes from it, finds it and lists it. A file replaced again before the thread
/// came to it is written once, with its newest bytes. Any other operation on a file waits for the writing of it first.
///
/// A file that could not be written keeps its newest bytes here: they are tried again with the file's next
/// replacement, at a Flush and when this closes. The failure is logged by the next Settle.
class WriteBehindFiles final : public Files {
public:
    explicit WriteBehindFiles(std::shared_ptr<Files> disk);
    ~WriteBehindFiles() override;
    WriteBehindFiles(const WriteBehindFiles&) = delete;
    WriteBehindFiles& operator=(const WriteBehindFiles&) = delete;

    std::optional<std::string> Read(const Path& file) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Append(const Path& file, std::string_view bytes) override;
    void Sync(const Path& file) override;
    void SyncFolder(const Path& folder) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;
    void CreateFolder(const Path& folder) override;
    bool Exists(const Path& path) const override;
    std::vector<Path> List(const Path& folder) const override;

    void Replace(const Path& file, std::string_view bytes) override;
    void Settle() override;
    void Flush() override;

private:
    /// The newest bytes of a file that is not on the disk yet.
    struct Draft {
        std::string bytes;
        std::uint64_t version = 0;
        bool isQueued = false;
        bool isFailed = false;  ///< Waits for the next replacement, or a flush.
    };
    using Lock = std::unique_lock<std::mutex>;

    void WriteQueue();
    /// Waits until no file of which `concerns` says yes is queued or being written.
    void WaitFor(Lock& lock, const std::function<bool(const Path&)>& concerns);
    /// The same for one file; the lock is still held.
    Lock WaitForFile(const Path& file);
    void Enqueue(const Path& file, Draft& draft);

    std::shared_ptr<Files> disk;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<Path, Draft> drafts;
    std::deque<Path> queue;
    std::optional<Path> writing;  ///< The file that the thread writes now.
    std::vector<std::string> failures;
    std::uint64_t versions = 0;
    bool isClosing = false;
    std::thread writer;
};

}  // namespace Cordial::Platform
