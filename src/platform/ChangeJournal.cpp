/*
 * Turns a set of file changes into one self-checking text and back. Encode writes the entries in
 * the map's order and seals them with a digest of everything before the last line. Decode checks
 * that seal first and only then lets Reader walk the entries, consuming the text from the front.
 * Lengths precede names and bytes, so neither needs escaping.
 */
#include "platform/ChangeJournal.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <charconv>

namespace Cordial::Platform {
namespace {

// The header; then for each file a line with the lengths of its name and bytes and the digest of what it found (or
// "-"), the name, the bytes and a line's end; then a last line with the digest of everything before it.
constexpr std::string_view Header = "Cordial change 2\n";
constexpr std::string_view EarlierHeader = "Cordial change 1\n";
constexpr std::string_view EndMark = "end ";
constexpr std::string_view Absent = "-";
// Two hex digits for each of the 32 bytes, 64 in all.
constexpr size_t HexLength = 2 * std::tuple_size_v<Digest>;

std::string Hex(const Digest& digest) {
    std::string text;
    text.reserve(HexLength);
    for (const std::uint8_t byte : digest) {
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

/// Reads the entries, front to back; every fault is a Damaged that says where it lies.
class Reader {
public:
    // The whole text is kept beside the shrinking rest, because the difference of their sizes is
    // the offset that Fail reports.
    explicit Reader(std::string_view text) : text(text), whole(text) {}

    void Expect(std::string_view expected, std::string_view what) {
        if (!text.starts_with(expected)) {
            Fail(what);
        }
        text.remove_prefix(expected.size());
    }

    std::string_view Take(size_t length, std::string_view what) {
        if (text.size() < length) {
            Fail(what);
        }
        const std::string_view taken = text.substr(0, length);
        text.remove_prefix(length);
        return taken;
    }

    size_t Number(char end, std::string_view what) {
        size_t number = 0;
        const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // A sign, a missing digit or a number too large for size_t fails here. The test for the
        // end of the text must come before last is dereferenced.
        if (error != std::errc() || last == text.data() || last == text.data() + text.size() || *last != end) {
            Fail(what);
        }
        text.remove_prefix(static_cast<size_t>(last - text.data()) + 1);
        return number;
    }

    std::optional<Digest> Found() {
        // A dash is no hex digit, so it cannot be mistaken for the start of a digest.
        if (text.starts_with(Absent)) {
            text.remove_prefix(Absent.size());
            return std::nullopt;
        }
        const std::string_view hex = Take(HexLength, "a digest is cut short");
        Digest digest{};
        for (size_t i = 0; i < digest.size(); ++i) {
            const auto [last, error] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, digest[i], 16);
            // Both characters must be used: for "4g" the parse succeeds after one digit, and only
            // this comparison refuses it.
            if (error != std::errc() || last != hex.data() + 2 * i + 2) {
                Fail("a digest is not one");
            }
        }
        // The parse also takes capital letters, while Hex writes small ones; comparing the text
        // again admits a single spelling.
        if (Hex(digest) != hex) {
            Fail("a digest is not written as this game writes one");
        }
        return digest;
    }

    bool AtEnd() const { return text.empty(); }

    [[noreturn]] void Fail(std::string_view what) const {
        throw ChangeJournal::Damaged(fmt::format("is damaged at byte {}: {}", whole.size() - text.size(), what));
    }

private:
    std::string_view text;
    std::string_view whole;
};

}  // namespace

Digest DigestOf(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("SHA-256 is not to be had");
    }
    return digest;
}

std::string ChangeJournal::Encode() const {
    std::string text(Header);
    for (const auto& [name, entry] : entries) {
        const std::string written = name.string();
        // A file "a.txt" that did not exist and is to hold "hi" becomes "5 2 -", a line's end,
        // then "a.txthi" and another line's end.
        text += fmt::format("{} {} {}\n{}", written.size(), entry.bytes.size(),
                            entry.found ? Hex(*entry.found) : std::string(Absent), written);
        text += entry.bytes;
        text += '\n';
    }
    // The digest is computed before the append, so it covers the header and all entries but not
    // its own line.
    return text += fmt::format("{}{}\n", EndMark, Hex(DigestOf(text)));
}

ChangeJournal ChangeJournal::Decode(std::string_view text) {
    // This comes before the digest test so that an earlier journal gets its own message instead of
    // being reported as damaged.
    if (text.starts_with(EarlierHeader)) {
        throw Damaged("was written by an earlier build, whose journals cannot be checked");
    }
    // The last line holds the digest of all before it; everything is read only once that matches.
    const size_t lastLine = text.ends_with('\n') ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    // The search starts before the final newline and so finds the one that ends the body. In a
    // text of a single newline the start wraps round to the largest size_t; last is then empty and
    // is refused below.
    const size_t body = lastLine == std::string_view::npos ? 0 : lastLine + 1;
    const std::string_view last = text.substr(body);
    // The closing line is exactly 4 + 64 + 1 = 69 characters, the last being its newline, so
    // nothing can follow the digest.
    if (!last.starts_with(EndMark) || last.size() != EndMark.size() + HexLength + 1 ||
        last.substr(EndMark.size(), HexLength) != Hex(DigestOf(text.substr(0, body)))) {
        throw Damaged("is cut short or damaged: its bytes do not match their digest");
    }

    Reader reader(text.substr(0, body));
    reader.Expect(Header, "it does not begin as a journal");
    ChangeJournal journal;
    while (!reader.AtEnd()) {
        const size_t nameLength = reader.Number(' ', "a file's name has no length");
        const size_t byteLength = reader.Number(' ', "a file's bytes have no length");
        std::optional<Digest> found = reader.Found();
        reader.Expect("\n", "a file's line does not end");
        const Path name(std::string(reader.Take(nameLength, "a file's name is cut short")));
        std::string bytes(reader.Take(byteLength, "a file's bytes are cut short"));
        reader.Expect("\n", "a file's bytes do not end");
        // try_emplace does not replace an entry, so a repeated name shows up as a failed insertion
        // rather than overwriting the first.
        if (name.empty() || !journal.entries.try_emplace(name, Entry{std::move(bytes), found}).second) {
            reader.Fail("a file is named twice, or not at all");
        }
    }
    return journal;
}

}  // namespace Cordial::Platform
