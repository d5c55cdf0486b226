#include "platform/WriteBehindFiles.h"

#include "platform/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Cordial::Platform {
namespace {

constexpr std::string_view JournalHeader = "Cordial change 1\n";
constexpr std::string_view JournalEnd = "end\n";

bool IsWithin(const Path& path, const Path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

/// A file inside the journal's folder is named from there, so that the folder can move; any other by its whole path.
std::string NameInJournal(const Path& file, const Path& folder) {
    return (IsWithin(file, folder) ? file.lexically_relative(folder) : std::filesystem::absolute(file)).string();
}

/// The header, then for each file the lengths of its name and bytes on a line, the name, the bytes and a line's end.
std::string EncodeJournal(const std::map<Path, std::string_view>& files, const Path& folder) {
    std::string text(JournalHeader);
    for (const auto& [file, bytes] : files) {
        const std::string name = NameInJournal(file, folder);
        text += fmt::format("{} {}\n{}", name.size(), bytes.size(), name);
        text += bytes;
        text += '\n';
    }
    return text += JournalEnd;
}

class JournalReader {
public:
    JournalReader(std::string_view text, const Path& journal) : text(text), journal(journal) {}

    std::map<Path, std::string> Files() {
        Expect(JournalHeader);
        std::map<Path, std::string> files;
        while (text != JournalEnd) {
            const size_t nameLength = Number(' ');
            const size_t byteLength = Number('\n');
            const Path name(std::string(Take(nameLength)));
            std::string bytes(Take(byteLength));
            Expect("\n");
            files[name.is_absolute() ? name : journal.parent_path() / name] = std::move(bytes);
        }
        return files;
    }

private:
    [[noreturn]] void Fail() const { throw FileError(fmt::format("{} is damaged", journal.string())); }

    void Expect(std::string_view expected) {
        if (!text.starts_with(expected)) {
            Fail();
        }
        text.remove_prefix(expected.size());
    }

    std::string_view Take(size_t length) {
        if (text.size() < length) {
            Fail();
        }
        const std::string_view taken = text.substr(0, length);
        text.remove_prefix(length);
        return taken;
    }

    size_t Number(char end) {
        size_t number = 0;
        const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || last == text.data() + text.size() || *last != end) {
            Fail();
        }
        text.remove_prefix(static_cast<size_t>(last - text.data()) + 1);
        return number;
    }

    std::string_view text;
    const Path& journal;
};

}  // namespace

WriteBehindFiles::WriteBehindFiles(std::shared_ptr<Files> disk, Path journal)
    : disk(std::move(disk)), journal(std::move(journal)) {
    Recover();
    writer = std::thread([this] { WriteQueue(); });
}

WriteBehindFiles::~WriteBehindFiles() {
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
    std::ranges::sort(files);
    const auto [end, last] = std::ranges::unique(files);
    files.erase(end, last);
    return files;
}

void WriteBehindFiles::Replace(const Path& file, std::string_view bytes) {
    const Lock lock(mutex);
    drafts[file] = {std::string(bytes), ++versions};
    open.insert(file);
}

void WriteBehindFiles::Commit() {
    {
        const Lock lock(mutex);
        if (open.empty()) {
            return;
        }
        CommitLocked();
    }
    changed.notify_all();
}

void WriteBehindFiles::Settle() {
    std::vector<std::string> reported;
    {
        Lock lock(mutex);
        CommitLocked();
        changed.notify_all();
        changed.wait(lock, [this] { return queued.empty() && !writing; });
        reported.swap(failures);
    }
    for (const std::string& failure : reported) {
        Log::Error("Files: {}; the newest bytes wait for the next try", failure);
    }
}

void WriteBehindFiles::Flush() {
    {
        const Lock lock(mutex);
        Merge(queued, std::exchange(failed, {}));
    }
    Settle();
}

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
        if (const auto [kept, isNew] = newer.try_emplace(file, std::move(draft));
            !isNew && kept->second.version < draft.version) {
            kept->second = std::move(draft);
        }
    }
}

void WriteBehindFiles::Recover() {
    const Path draft = Path(journal) += ".tmp";
    std::map<Path, std::string> files;
    try {
        if (disk->Exists(draft)) {
            disk->Remove(draft);  // A change that never began.
        }
        const std::optional<std::string> text = disk->Read(journal);
        if (!text) {
            return;
        }
        try {
            files = JournalReader(*text, journal).Files();
        } catch (const FileError& error) {
            Log::Error("Files: {}; kept as {}", error.what(), disk->MoveAside(journal).string());
            return;
        }
        // A journal in place was written whole, so its change was decided.
        for (const auto& [file, bytes] : files) {
            disk->Replace(file, bytes);
        }
        disk->Remove(journal);
        disk->SyncFolder(journal.parent_path());
    } catch (const FileError& error) {
        Log::Error("Files: {}; the change that was left unfinished waits for the next try", error.what());
        // This process reads the change as finished, and writes it whole with the next one.
        for (auto& [file, bytes] : files) {
            drafts[file] = {std::move(bytes), ++versions};
            failed[file] = drafts[file];
        }
        isJournalOnDisk = !files.empty();
    }
}

void WriteBehindFiles::WriteQueue() {
    Lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return !queued.empty() || isClosing; });
        if (queued.empty()) {
            return;
        }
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
        changed.notify_all();
    }
}

void WriteBehindFiles::WriteChange(const Change& change) {
    if (change.size() == 1 && !isJournalOnDisk) {
        disk->Replace(change.begin()->first, change.begin()->second.bytes);
        return;
    }
    std::map<Path, std::string_view> files;
    for (const auto& [file, draft] : change) {
        files.emplace(file, draft.bytes);
    }
    disk->Replace(journal, EncodeJournal(files, journal.parent_path()));
    isJournalOnDisk = true;
    for (const auto& [file, bytes] : files) {
        disk->Replace(file, bytes);
    }
    disk->Remove(journal);
    disk->SyncFolder(journal.parent_path());
    isJournalOnDisk = false;
}

void WriteBehindFiles::WaitFor(Lock& lock, const Concerns& concerns) {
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
