/*
 * Carries out the file operations with POSIX calls and std::filesystem, and turns their failures
 * into FileErrors through Fail. OpenFile holds a descriptor for the length of one operation.
 * Replace is built from the smaller operations, whose order is what keeps the old file whole until
 * the new one is on the disk.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace Cordial::Platform {
namespace {

namespace fs = std::filesystem;

// The default reason is read from errno at the moment of the call, so nothing that may change
// errno can come between the failed call and this one.
[[noreturn]] void Fail(std::string_view verb, const Path& path,
                       std::error_code why = {errno, std::generic_category()}) {
    throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), why.message()));
}

// Owns one descriptor. It keeps only a reference to the path, for its messages, so the path must
// outlive it.
class OpenFile {
public:
    // The mode counts only when O_CREAT makes the file, which then belongs to its owner alone. If
    // this throws, the destructor does not run, so a descriptor that never opened is not closed.
    OpenFile(const Path& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (descriptor < 0) {
            Fail("open", path);
        }
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block;
        // A count of zero is the end of the file and ends the loop; a read interrupted by a signal
        // is tried again.
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            if (count > 0) {
                bytes.append(block.data(), static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("read", path);
            }
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        // The system may take fewer bytes than it was offered, so the rest is offered again until
        // none is left.
        while (!bytes.empty()) {
            if (const ssize_t count = write(descriptor, bytes.data(), bytes.size()); count >= 0) {
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("write", path);
            }
        }
    }

    /// A pipe or a device would hold a reader until something else writes, and a folder has no bytes to read.
    void ExpectRegularFile() const {
        struct stat status{};
        if (fstat(descriptor, &status) != 0) {
            Fail("read", path);
        }
        if (!S_ISREG(status.st_mode)) {
            throw FileError(fmt::format("cannot read {}: it is not a file", path.string()));
        }
    }

    void Sync() const {
        if (fdatasync(descriptor) != 0) {
            Fail("sync", path);
        }
    }

    /// A folder's names are its data, and some file systems cannot sync a folder at all (EINVAL): there the rename
    /// reaches the disk in the file system's own time.
    void SyncFolder() const {
        if (fsync(descriptor) != 0 && errno != EINVAL) {
            Fail("sync", path);
        }
    }

private:
    const Path& path;
    int descriptor;
};

}  // namespace

std::optional<std::string> Files::Read(const Path& file) {
    if (!Exists(file)) {
        return std::nullopt;
    }
    // Without O_NONBLOCK, opening a pipe that has no writer would already hang here, before
    // ExpectRegularFile could refuse it.
    const OpenFile opened(file, O_RDONLY | O_NONBLOCK);
    opened.ExpectRegularFile();
    return opened.ReadAll();
}

void Files::Write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void Files::Append(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void Files::Sync(const Path& file) {
    OpenFile(file, O_WRONLY).Sync();
}

void Files::SyncFolder(const Path& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncFolder();
}

void Files::Rename(const Path& from, const Path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) {
        Fail("rename", from);
    }
}

void Files::Remove(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        Fail("remove", path, error);
    }
}

void Files::CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Fail("create", folder, error);
    }
}

bool Files::Exists(const Path& path) const {
    return access(path.c_str(), F_OK) == 0;
}

std::vector<Path> Files::List(const Path& folder) const {
    std::vector<Path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            files.push_back(entry->path());
        }
    }
    // The file system lists names in no particular order; sorting gives the same result for the
    // same files.
    std::ranges::sort(files);
    return files;
}

void Files::Replace(const Path& file, std::string_view bytes) {
    // The draft for "a.json" is "a.json.tmp" in the same folder, since a rename is atomic only
    // within one file system.
    const Path draft = Path(file) += ".tmp";
    CreateFolder(file.parent_path());
    Write(draft, bytes);
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    Sync(draft);
    Rename(draft, file);
    SyncFolder(file.parent_path());
}

// Tries "a.json.unreadable-1", then "-2" and so on. The check matters because a rename silently
// replaces a file that already has the name.
Path Files::MoveAside(const Path& file) {
    for (int number = 1;; ++number) {
        Path aside = Path(file) += fmt::format(".unreadable-{}", number);
        if (!Exists(aside)) {
            Rename(file, aside);
            return aside;
        }
    }
}

Path FindAssetFolder() {
    std::error_code error;
    const Path program = fs::read_symlink("/proc/self/exe", error);
    // For "/opt/game/bin/run" this tries "assets" in "/opt/game/bin", "/opt/game" and "/opt", then
    // stops, as the root has no relative part. An unreadable link gives an empty path, which skips
    // the loop.
    for (Path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", error)) {
            return folder / "assets";
        }
    }
    return "assets";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "cordial-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern must be a writable string and
    // afterwards holds the real path.
    if (!mkdtemp(pattern.data())) {
        Fail("create", pattern);
    }
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw.
    fs::remove_all(location, ignored);
}

}  // namespace Cordial::Platform
