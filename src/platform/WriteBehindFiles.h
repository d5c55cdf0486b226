#pragma once

#include "platform/ChangeJournal.h"
#include "platform/Files.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace Cordial::Platform {

/// Files whose replacements a thread of their own writes, so that the caller does not wait for the disk, and that reach
/// the disk a change at a time: every file replaced between two commits, or none of them. Until a file is written,
/// this process reads the new bytes from it, finds it and lists it. A change that ends before the thread came to the
/// one before it is written together with it, each file once, with its newest bytes. Any other operation on a file
/// ends the change that it is in and waits for the writing of it first.
///
/// A change of more than one file is first written whole to a journal (ChangeJournal), whose rename into place decides
/// it; then each file is replaced, and the journal removed. A process that was ended on the way leaves the journal,
/// and the next one finishes the change before anything reads: only if the journal stands exactly as it was written,
/// names only saves inside its folder, and finds each of them as the change found or left it. Any other journal is set
/// aside whole, with an error, and the files stay as they are.
///
/// A change that could not be written keeps its newest bytes here: they are tried again with the next change, at a
/// Flush and when this closes. The failure is logged by the next Commit or Settle.
class WriteBehindFiles final : public Files {
public:
    static constexpr std::string_view JournalName = "Change.journal";
    /// Says whether a file, named from the journal's folder, is one that this program saves. A journal that names any
    /// other file was not written by it.
    using SaveNames = std::function<bool(const Path&)>;

    /// Takes up, as its first change, or sets aside the change that a journal at `journal` holds, before it returns,
    /// without waiting for the disk. Every file replaced through this must lie in the journal's folder.
    WriteBehindFiles(std::shared_ptr<Files> disk, Path journal, SaveNames isSave = nullptr);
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
    void Commit() override;
    void Settle() override;
    void Flush() override;

private:
    /// The bytes of a file that are not on the disk yet.
    struct Draft {
        std::string bytes;
        std::uint64_t version = 0;
    };
    /// Files as one change left them.
    using Change = std::map<Path, Draft>;
    using Lock = std::unique_lock<std::mutex>;
    using Concerns = std::function<bool(const Path&)>;

    void Recover();
    /// Why the journal's change cannot be finished as it stands, or nothing when it can.
    std::optional<std::string> Refuse(const ChangeJournal& change) const;
    void SetJournalAside(const std::string& why);
    bool IsSaveName(const Path& name) const;
    void Report();
    void WriteQueue();
    void WriteChange(const Change& change);
    /// Lays `older` under `newer`, where newer lacks a file or has older bytes of it.
    static void Merge(Change& newer, Change&& older);
    /// Ends the change if it holds a file of which `concerns` says yes, and waits until no such file is queued or
    /// being written.
    void WaitFor(Lock& lock, const Concerns& concerns);
    void CommitLocked();

    std::shared_ptr<Files> disk;
    Path journal;
    SaveNames isSave;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<Path, Draft> drafts;  ///< The newest bytes of every file that is not on the disk yet.
    std::set<Path> open;           ///< Replaced since the last commit.
    Change queued;                 ///< Ended, and waiting for the thread.
    std::optional<Change> writing;
    Change failed;  ///< Goes again with the next change.
    std::vector<std::string> failures;
    std::uint64_t versions = 0;
    bool isJournalOnDisk = false;  ///< Only the thread reads it, once Recover has set it.
    bool isClosing = false;
    std::thread writer;
};

}  // namespace Cordial::Platform
