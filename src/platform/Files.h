#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Cordial::Platform {

using Path = std::filesystem::path;

/// A file operation that failed; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The disk. Every failure is a FileError. The operations are virtual so that a test can fail any one of them, and so
/// that WriteBehindFiles can stand in front of them.
class Files {
public:
    virtual ~Files() = default;

    /// Empty when there is no such file.
    virtual std::optional<std::string> Read(const Path& file);
    virtual void Write(const Path& file, std::string_view bytes);
    virtual void Append(const Path& file, std::string_view bytes);
    virtual void Sync(const Path& file);
    /// Puts the folder's own list of names on the disk, so that a rename in it outlasts a power cut.
    virtual void SyncFolder(const Path& folder);
    virtual void Rename(const Path& from, const Path& to);
    /// Removes a file or a whole folder, if it is there.
    virtual void Remove(const Path& path);
    virtual void CreateFolder(const Path& folder);

    virtual bool Exists(const Path& path) const;
    /// Every file in the folder and below it, sorted.
    virtual std::vector<Path> List(const Path& folder) const;

    /// Writes so that a failure or a crash at any moment leaves the old file or the new one, whole, and on the disk
    /// itself rather than in its cache.
    virtual void Replace(const Path& file, std::string_view bytes);
    /// Ends a change: the files replaced since the last one reach the disk together, or none of them does. These files
    /// write each at once, so a change is only ever one file.
    virtual void Commit() {}
    /// Ends the change, and returns when every file handed to Replace is written, or could not be, which is then
    /// logged. These files write at once, so there is never anything to wait for.
    virtual void Settle() {}
    /// Tries once more every file that could not be written, then settles: for when the process may end unwarned.
    virtual void Flush() { Settle(); }
    /// Keeps an unreadable file under a name that is not taken yet, and returns that name.
    Path MoveAside(const Path& file);
};

/// Files that pass every operation on to others, for a stand-in that changes only some of them.
class FilesOver : public Files {
public:
    explicit FilesOver(std::shared_ptr<Files> below) : below(std::move(below)) {}

    std::optional<std::string> Read(const Path& file) override { return below->Read(file); }
    void Write(const Path& file, std::string_view bytes) override { below->Write(file, bytes); }
    void Append(const Path& file, std::string_view bytes) override { below->Append(file, bytes); }
    void Sync(const Path& file) override { below->Sync(file); }
    void SyncFolder(const Path& folder) override { below->SyncFolder(folder); }
    void Rename(const Path& from, const Path& to) override { below->Rename(from, to); }
    void Remove(const Path& path) override { below->Remove(path); }
    void CreateFolder(const Path& folder) override { below->CreateFolder(folder); }
    bool Exists(const Path& path) const override { return below->Exists(path); }
    std::vector<Path> List(const Path& folder) const override { return below->List(folder); }
    void Replace(const Path& file, std::string_view bytes) override { below->Replace(file, bytes); }
    void Commit() override { below->Commit(); }
    void Settle() override { below->Settle(); }
    void Flush() override { below->Flush(); }

protected:
    Files& Below() const { return *below; }

private:
    std::shared_ptr<Files> below;
};

/// The assets folder nearest above the running program.
Path FindAssetFolder();

/// A fresh folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Location() const { return location; }

private:
    Path location;
};

}  // namespace Cordial::Platform
