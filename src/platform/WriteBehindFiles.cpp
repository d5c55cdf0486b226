/*
 * Replace stores bytes in drafts and marks the file open; a commit copies the open files to
 * queued, and the writer thread takes that whole map into writing. Once written, drafts of the
 * same version are dropped; after an error the change goes to failed. Reads look in drafts before
 * the disk. One mutex guards these maps but is released while the thread writes, and one condition
 * variable serves both the thread and those who wait for it. Direct operations call WaitFor first,
 * so that they keep their order with queued replacements.
 */
#include "platform/WriteBehindFiles.h"

#include "platform/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace Cordial::Platform {
namespace {

// Compares whole parts, so "a/bc" is not within "a/b". A path is within itself, which lets Remove
// use this for a single file as well as a folder.
bool IsWithin(const Path& path, const Path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

/// A name as a line of the log can show it, whatever bytes it holds.
std::string Printable(std::string_view name) {
    std::string text;
    for (const char letter : name) {
        if (letter >= ' ' && letter <= '~' && letter != '\\') {
            text += letter;
        } else {
            // The backslash is escaped too, as \x5c, so that a real one cannot be mistaken for the
            // start of an escape.
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(letter));
        }
    }
    return text;
}

}  // namespace

WriteBehindFiles::WriteBehindFiles(std::shared_ptr<Files> disk, Path journal, SaveNames isSave)
    : disk(std::move(disk)), journal(std::move(journal)), isSave(std::move(isSave)) {
    // Recover touches the shared maps without the lock, so it has to finish before the thread
    // starts.
    Recover();
    writer = std::thread([this] { WriteQueue(); });
}

WriteBehindFiles::~WriteBehindFiles() {
    // Flush gives failed changes a last try before isClosing is set. The thread leaves only when
    // its queue is empty, so join cannot cut off a queued change.
    Flush();
    {
        const Lock lock(mutex);
        isClosing = true;
    }
    changed.notify_all();
    writer.join();
}

std::optional<std::string> WriteBehindFiles::Read(const Path& file) {
    {
        const Lock lock(mutex);
        if (const auto found = drafts.find(file); found != drafts.end()) {
            return found->second.bytes;
        }
    }
    return disk->Read(file);
}

void WriteBehindFiles::Write(const Path& file, std::string_view bytes) {
    {
        Lock lock(mutex);
        // Without the wait, an older queued replacement could reach the disk after this write and
        // undo it.
        WaitFor(lock, [&](const Path& other) { return other == file; });
        drafts.erase(file);  // One that could not be written; this is newer.
        failed.erase(file);
    }
    disk->Write(file, bytes);
}

void WriteBehindFiles::Append(const Path& file, std::string_view bytes) {
    {
        Lock lock(mutex);
        WaitFor(lock, [&](const Path& other) { return other == file; });
    }
    disk->Append(file, bytes);
}

void WriteBehindFiles::Sync(const Path& file) {
    {
        Lock lock(mutex);
        WaitFor(lock, [&](const Path& other) { return other == file; });
    }
    disk->Sync(file);
}

void WriteBehindFiles::SyncFolder(const Path& folder) {
    {
        Lock lock(mutex);
        WaitFor(lock, [&](const Path& file) { return IsWithin(file, folder); });
    }
    disk->SyncFolder(folder);
}

void WriteBehindFiles::Rename(const Path& from, const Path& to) {
    {
        Lock lock(mutex);
        // Bytes pending for `from` must be on the disk to be moved, and bytes pending for `to`
        // would later land on top of the moved file.
        WaitFor(lock, [&](const Path& file) { return file == from || file == to; });
        drafts.erase(to);
        failed.erase(to);
    }
    disk->Rename(from, to);
}

void WriteBehindFiles::Remove(const Path& path) {
    {
        Lock lock(mutex);
        const auto concerns = [&](const Path& file) { return IsWithin(file, path); };
        WaitFor(lock, concerns);
        // A failed draft left here would be tried again later and bring the removed file back.
        std::erase_if(drafts, [&](const auto& entry) { return concerns(entry.first); });
        std::erase_if(failed, [&](const auto& entry) { return concerns(entry.first); });
    }
    disk->Remove(path);
}

void WriteBehindFiles::CreateFolder(const Path& folder) {
    disk->CreateFolder(folder);
}

bool WriteBehindFiles::Exists(const Path& path) const {
    {
        const Lock lock(mutex);
        // A folder also counts as existing as soon as a draft lies in it, even if the disk has no
        // such folder yet.
        if (std::ranges::any_of(drafts, [&](const auto& entry) { return IsWithin(entry.first, path); })) {
            return true;
        }
    }
    return disk->Exists(path);
}

std::vector<Path> WriteBehindFiles::List(const Path& folder) const {
    std::vector<Path> files = disk->List(folder);
    {
        const Lock lock(mutex);
        for (const auto& [file, draft] : drafts) {
            if (IsWithin(file, folder)) {
                files.push_back(file);
            }
        }
    }
    // A file that is both on the disk and in drafts is listed twice, and unique drops only
    // neighbours.
    std::ranges::sort(files);
    const auto [end, last] = std::ranges::unique(files);
    files.erase(end, last);
    return files;
}

void WriteBehindFiles::Replace(const Path& file, std::string_view bytes) {
    // The journal names files relative to its own folder, and Recover refuses names that lead out
    // of it.
    if (!IsWithin(file, journal.parent_path())) {
        throw FileError(fmt::format("cannot save {} outside {}", file.string(), journal.parent_path().string()));
    }
    const Lock lock(mutex);
    // Each replacement gets a higher version. By it the writer sees whether the draft it wrote is
    // still the newest, and Merge which of two drafts to keep.
    drafts[file] = {std::string(bytes), ++versions};
    open.insert(file);
}

// Hands the change over without waiting for the disk. With nothing open it only reports, so an
// empty commit does not retry a failed change.
void WriteBehindFiles::Commit() {
    bool isCommitted = false;
    {
        const Lock lock(mutex);
        if (!open.empty()) {
            CommitLocked();
            isCommitted = true;
        }
    }
    if (isCommitted) {
        changed.notify_all();
    }
    Report();
}

void WriteBehindFiles::Settle() {
    {
        Lock lock(mutex);
        CommitLocked();
        changed.notify_all();
        // A failed change rests in `failed`, not in `queued`, so this wait ends after an error
        // too.
        changed.wait(lock, [this] { return queued.empty() && !writing; });
    }
    Report();
}

void WriteBehindFiles::Report() {
    std::vector<std::string> reported;
    {
        const Lock lock(mutex);
        // Taking the list out lets the logging run without the lock and reports each failure once.
        reported.swap(failures);
    }
    for (const std::string& failure : reported) {
        Log::Error("Files: {}; the newest bytes wait for the next try", failure);
    }
}

void WriteBehindFiles::Flush() {
    {
        const Lock lock(mutex);
        // Queues failed files even when no new change would carry them along. Settle then adds the
        // open ones and waits.
        Merge(queued, std::exchange(failed, {}));
    }
    Settle();
}

// The caller holds the mutex. Drafts are copied, not moved, because Read still answers from them;
// a file already queued gets its newest bytes in place.
void WriteBehindFiles::CommitLocked() {
    for (const Path& file : open) {
        if (const auto draft = drafts.find(file); draft != drafts.end()) {
            queued[file] = draft->second;
        }
    }
    open.clear();
    if (!queued.empty()) {
        Merge(queued, std::exchange(failed, {}));
    }
}

void WriteBehindFiles::Merge(Change& newer, Change&& older) {
    for (auto& [file, draft] : older) {
        // try_emplace leaves `draft` untouched when the file is already there, so it can still be
        // moved below. With A at version 5 in `newer`, and A at 3 and B at 4 in `older`, the
        // result is A at 5 and B at 4.
        if (const auto [kept, isNew] = newer.try_emplace(file, std::move(draft));
            !isNew && kept->second.version < draft.version) {
            kept->second = std::move(draft);
        }
    }
}

void WriteBehindFiles::Recover() {
    try {
        if (const Path draft = Path(journal) += ".tmp"; disk->Exists(draft)) {
            disk->Remove(draft);  // A change that never began.
        }
    } catch (const FileError& error) {
        Log::Error("Files: {}", error.what());  // Where it stays, it does no harm.
    }
    if (!disk->Exists(journal)) {
        return;
    }
    ChangeJournal change;
    try {
        change = ChangeJournal::Decode(disk->Read(journal).value_or(""));
    } catch (const ChangeJournal::Damaged& damage) {
        SetJournalAside(damage.what());
        return;
    } catch (const FileError& error) {
        SetJournalAside(fmt::format("cannot be read ({})", error.what()));
        return;
    }
    if (const std::optional<std::string> refusal = Refuse(change)) {
        SetJournalAside(*refusal);
        return;
    }
    // A journal in place was written whole, so its change was decided. It is finished in the background, through a
    // journal of its own, as the first change; until then this process reads it as finished.
    for (auto& [name, entry] : change.entries) {
        const Path file = journal.parent_path() / name;
        drafts[file] = {std::move(entry.bytes), ++versions};
        // Both maps get the same version, so the writer drops the draft once the file is written.
        queued[file] = drafts[file];
    }
    // Makes WriteChange use a journal even for a single file. The new journal replaces this one,
    // which is removed only after the files are written.
    isJournalOnDisk = true;
}

std::optional<std::string> WriteBehindFiles::Refuse(const ChangeJournal& change) const {
    for (const auto& [name, entry] : change.entries) {
        if (!IsSaveName(name)) {
            return fmt::format("names \"{}\", which is not one of the saves in its folder", Printable(name.string()));
        }
        std::optional<std::string> bytes;
        try {
            bytes = disk->Read(journal.parent_path() / name);
        } catch (const FileError& error) {
            return fmt::format("cannot check {} ({})", Printable(name.string()), error.what());
        }
        // A file may hold the new bytes already or still match the digest of what the change
        // found; a missing file matches an entry that found none. If the process ended after A but
        // before B, A passes by its bytes and B by its digest.
        if (bytes != entry.bytes && (bytes ? std::optional(DigestOf(*bytes)) : std::nullopt) != entry.found) {
            return fmt::format("finds {} changed since it was written", Printable(name.string()));
        }
    }
    return std::nullopt;
}

bool WriteBehindFiles::IsSaveName(const Path& name) const {
    const std::string& text = name.native();
    // The length is given because the text starts with a null character, which would otherwise end
    // it at once. A name with a root would replace the folder it is joined to.
    if (text.empty() || name.has_root_path() || text.find_first_of(std::string_view("\0\n", 2)) != std::string::npos) {
        return false;
    }
    for (const Path& part : name) {
        // An empty part comes from a trailing slash, which names a folder rather than a file.
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
    }
    const Path folder = journal.parent_path();
    // An entry with the journal's own name or its temporary one would overwrite the record that is
    // being finished.
    if (const Path own = journal.filename(); name == own || name.native() == own.native() + ".tmp") {
        return false;
    }
    // A folder on its way that is a link elsewhere would take the file out of the folder.
    std::error_code error;
    const Path within = std::filesystem::weakly_canonical(folder / name.parent_path(), error);
    const Path root = error ? Path() : std::filesystem::weakly_canonical(folder, error);
    if (error || !IsWithin(within, root)) {
        return false;
    }
    return !isSave || isSave(name);
}

void WriteBehindFiles::SetJournalAside(const std::string& why) {
    try {
        // MoveAside runs while the arguments are built. If it throws, this line is not logged and
        // the handler logs the other one.
        Log::Error("Files: {} {}; none of it is written, and it is kept as {}", journal.string(), why,
                   disk->MoveAside(journal).string());
    } catch (const FileError& error) {
        Log::Error("Files: {} {}; none of it is written, and it stays where it is ({})", journal.string(), why,
                   error.what());
    }
}

void WriteBehindFiles::WriteQueue() {
    Lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return !queued.empty() || isClosing; });
        if (queued.empty()) {
            return;
        }
        // The reference stays valid without the lock, since only this thread fills or resets
        // `writing`; others just look at it.
        const Change& change = writing.emplace(std::exchange(queued, {}));
        lock.unlock();

        std::optional<std::string> failure;
        try {
            WriteChange(change);
        } catch (const FileError& error) {
            failure = error.what();
        }

        lock.lock();
        if (failure) {
            Merge(failed, std::move(*writing));
            // Failed files join a change that ended in the meantime. With none queued they stay in
            // `failed`, so the thread sleeps instead of retrying in a tight loop.
            if (!queued.empty()) {
                Merge(queued, std::exchange(failed, {}));
            }
            failures.push_back(std::move(*failure));
        } else {
            for (const auto& [file, draft] : change) {
                // A file replaced since keeps its newer draft.
                if (const auto found = drafts.find(file);
                    found != drafts.end() && found->second.version == draft.version) {
                    drafts.erase(found);
                }
            }
        }
        writing.reset();
        // Wakes both Settle and WaitFor, which test `writing` as well as `queued`.
        changed.notify_all();
    }
}

void WriteBehindFiles::WriteChange(const Change& change) {
    // A single file has no others to agree with, so it needs no journal, unless an old one still
    // has to be replaced and removed.
    if (change.size() == 1 && !isJournalOnDisk) {
        disk->Replace(change.begin()->first, change.begin()->second.bytes);
        return;
    }
    // What each file holds now, so that the next start can tell that the files are still as this change found them.
    ChangeJournal record;
    for (const auto& [file, draft] : change) {
        const std::optional<std::string> found = disk->Read(file);
        record.entries.emplace(
            file.lexically_relative(journal.parent_path()),
            ChangeJournal::Entry{draft.bytes, found ? std::optional(DigestOf(*found)) : std::nullopt});
    }
    // The journal must be in place before the first file changes and stay until the last is done.
    // If a step after this throws, isJournalOnDisk stays true, and the next change goes through a
    // journal as well.
    disk->Replace(journal, record.Encode());
    isJournalOnDisk = true;
    for (const auto& [file, draft] : change) {
        disk->Replace(file, draft.bytes);
    }
    disk->Remove(journal);
    disk->SyncFolder(journal.parent_path());
    isJournalOnDisk = false;
}

void WriteBehindFiles::WaitFor(Lock& lock, const Concerns& concerns) {
    // Ends the whole open change, not just the file concerned, so that its files still go
    // together. The lock is released during the wait, so other threads can replace files
    // meanwhile.
    if (std::ranges::any_of(open, concerns)) {
        CommitLocked();
        changed.notify_all();
    }
    const auto isQueued = [&](const Change& change) {
        return std::ranges::any_of(change, [&](const auto& entry) { return concerns(entry.first); });
    };
    changed.wait(lock, [&] { return !(writing && isQueued(*writing)) && !isQueued(queued); });
}

}  // namespace Cordial::Platform
