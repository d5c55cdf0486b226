#pragma once

#include "platform/Files.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Cordial::Platform {

/// A SHA-256 digest of a file's bytes.
using Digest = std::array<std::uint8_t, 32>;
Digest DigestOf(std::string_view bytes);

/// A change of several files as it is written to the disk before any of them is replaced: for each file, named from
/// the journal's folder, the bytes that the change leaves in it and a digest of those that it found there, all under
/// a digest of the whole. So the next start can tell a journal that stands exactly as it was written from any other,
/// and a file that the change found or left from one that has moved on since.
struct ChangeJournal {
    /// A journal that is not exactly as this game writes it: cut short, damaged, or of another kind.
    class Damaged : public FileError {
    public:
        using FileError::FileError;
    };

    struct Entry {
        std::string bytes;            ///< What the change leaves in the file.
        std::optional<Digest> found;  ///< What it found there; empty when there was no such file.
    };

    std::map<Path, Entry> entries;

    std::string Encode() const;
    /// Throws Damaged, saying what is wrong, unless every byte is as Encode wrote it.
    static ChangeJournal Decode(std::string_view text);
};

}  // namespace Cordial::Platform
