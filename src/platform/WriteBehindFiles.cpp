#include "platform/WriteBehindFiles.h"

#include "platform/Log.h"

#include <algorithm>

namespace Cordial::Platform {
namespace {

bool IsWithin(const Path& path, const Path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

}  // namespace

WriteBehindFiles::WriteBehindFiles(std::shared_ptr<Files> disk)
    : disk(std::move(disk)), writer([this] { WriteQueue(); }) {}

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
        const Lock lock = WaitForFile(file);
        drafts.erase(file);  // One that could not be written; this is newer.
    }
    disk->Write(file, bytes);
}

void WriteBehindFiles::Append(const Path& file, std::string_view bytes) {
    WaitForFile(file);
    disk->Append(file, bytes);
}

void WriteBehindFiles::Sync(const Path& file) {
    WaitForFile(file);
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
    }
    disk->Rename(from, to);
}

void WriteBehindFiles::Remove(const Path& path) {
    {
        Lock lock(mutex);
        const auto concerns = [&](const Path& file) { return IsWithin(file, path); };
        WaitFor(lock, concerns);
        std::erase_if(drafts, [&](const auto& entry) { return concerns(entry.first); });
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
    {
        const Lock lock(mutex);
        Draft& draft = drafts[file];
        draft.bytes = bytes;
        draft.version = ++versions;
        draft.isFailed = false;
        Enqueue(file, draft);
    }
    changed.notify_all();
}

void WriteBehindFiles::Settle() {
    std::vector<std::string> reported;
    {
        Lock lock(mutex);
        WaitFor(lock, [](const Path&) { return true; });
        reported.swap(failures);
    }
    for (const std::string& failure : reported) {
        Log::Error("Files: {}; the newest bytes wait for the next try", failure);
    }
}

void WriteBehindFiles::Flush() {
    {
        const Lock lock(mutex);
        for (auto& [file, draft] : drafts) {
            if (draft.isFailed) {
                draft.isFailed = false;
                Enqueue(file, draft);
            }
        }
    }
    changed.notify_all();
    Settle();
}

void WriteBehindFiles::WriteQueue() {
    Lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return !queue.empty() || isClosing; });
        if (queue.empty()) {
            return;
        }
        const Path file = std::move(queue.front());
        queue.pop_front();
        Draft& draft = drafts.at(file);
        draft.isQueued = false;
        const std::uint64_t version = draft.version;
        const std::string bytes = draft.bytes;  // Replace may change the draft while the disk works.
        writing = file;
        lock.unlock();

        std::optional<std::string> failure;
        try {
            disk->Replace(file, bytes);
        } catch (const FileError& error) {
            failure = error.what();
        }

        lock.lock();
        writing.reset();
        // Nothing takes a draft away while its file is being written.
        if (const auto written = drafts.find(file); written->second.version == version) {
            if (failure) {
                written->second.isFailed = true;
            } else {
                drafts.erase(written);
            }
        }
        if (failure) {
            failures.push_back(std::move(*failure));
        }
        changed.notify_all();
    }
}

void WriteBehindFiles::WaitFor(Lock& lock, const std::function<bool(const Path&)>& concerns) {
    changed.wait(lock, [&] { return !(writing && concerns(*writing)) && std::ranges::none_of(queue, concerns); });
}

WriteBehindFiles::Lock WriteBehindFiles::WaitForFile(const Path& file) {
    Lock lock(mutex);
    WaitFor(lock, [&](const Path& queued) { return queued == file; });
    return lock;
}

void WriteBehindFiles::Enqueue(const Path& file, Draft& draft) {
    if (!draft.isQueued) {
        draft.isQueued = true;
        queue.push_back(file);
    }
}

}  // namespace Cordial::Platform
