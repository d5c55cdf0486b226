#include "platform/ChangeJournal.h"
#include "platform/WriteBehindFiles.h"
#include "support/EngineTest.h"
#include "support/KilledDisk.h"

#include <sys/stat.h>

namespace Cordial::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The saves of a game like ours: two files in folders of their own, and one beside the journal.
bool IsSave(const Path& name) {
    return name == "Preferences.json" ||
           (*name.begin() == "ObjectStorage" && std::distance(name.begin(), name.end()) == 2);
}

/// A data folder that a kill left in the middle of a change of two saves from "before" to "after": the journal stands,
/// and the first file is already replaced.
class LeftJournal : public testing::Test {
protected:
    static constexpr std::string_view First = "ObjectStorage/PlayerPrefsKVS";
    static constexpr std::string_view Second = "Preferences.json";

    LeftJournal() {
        for (int budget = 0;; ++budget) {
            Files().Remove(Folder());
            Files().CreateFolder(Folder());
            Change(std::make_shared<Files>(), "before");
            Change(std::make_shared<KilledDisk>(budget), "after");
            if (OnDisk(First) == Bytes(First, "after")) {
                break;
            }
        }
        EXPECT_EQ(OnDisk(Second), Bytes(Second, "before"));
        journal = Present(OnDisk(WriteBehindFiles::JournalName));
    }

    Path Folder() const { return folder.Location() / "saves"; }
    Path FileOf(std::string_view name) const { return Folder() / name; }
    std::optional<std::string> OnDisk(std::string_view name) const { return Files().Read(FileOf(name)); }
    static std::string Bytes(std::string_view name, std::string_view state) {
        return fmt::format("{} {}", name, state);
    }

    void Change(std::shared_ptr<Files> disk, std::string_view state) const {
        WriteBehindFiles files(std::move(disk), FileOf(WriteBehindFiles::JournalName), IsSave);
        files.Replace(FileOf(First), Bytes(First, state));
        files.Replace(FileOf(Second), Bytes(Second, state));
    }

    /// Starts on the folder as it stands, and returns every file in it, by name, with its bytes.
    std::map<std::string, std::string> Start(std::shared_ptr<Files> disk = std::make_shared<Files>()) const {
        {
            WriteBehindFiles files(std::move(disk), FileOf(WriteBehindFiles::JournalName), IsSave);
        }
        return Saved();
    }

    std::map<std::string, std::string> Saved() const {
        std::map<std::string, std::string> saved;
        for (const Path& file : Files().List(Folder())) {
            saved[file.lexically_relative(Folder()).string()] = Files().Read(file).value_or("?");
        }
        return saved;
    }

    /// The saves as the kill left them, with the journal set aside.
    std::map<std::string, std::string> Untouched(std::string_view aside) const {
        return {{std::string(First), Bytes(First, "after")},
                {std::string(Second), Bytes(Second, "before")},
                {fmt::format("{}.unreadable-1", WriteBehindFiles::JournalName), std::string(aside)}};
    }

    std::map<std::string, std::string> Finished() const {
        return {{std::string(First), Bytes(First, "after")}, {std::string(Second), Bytes(Second, "after")}};
    }

    LogRecord log;
    TemporaryFolder folder;
    std::string journal;  ///< As the kill left it.
};

TEST_F(LeftJournal, AsWrittenIsFinished) {
    EXPECT_EQ(Start(), Finished());
}

/// Every journal cut short, and every bit of it flipped, is set aside whole: nothing of it is written.
TEST_F(LeftJournal, WithAnyByteCutOrChangedIsSetAsideWhole) {
    std::vector<std::pair<std::string, std::string>> damaged;
    damaged.reserve(10 * journal.size());
    for (size_t length = 0; length < journal.size(); ++length) {
        damaged.emplace_back(fmt::format("cut at {}", length), journal.substr(0, length));
    }
    for (size_t bit = 0; bit < 8 * journal.size(); ++bit) {
        std::string& bytes = damaged.emplace_back(fmt::format("bit {} flipped", bit), journal).second;
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    }
    for (size_t start = 0; start < journal.size(); start += 16) {
        std::string& bytes = damaged.emplace_back(fmt::format("zeroed from {}", start), journal).second;
        std::fill_n(bytes.begin() + static_cast<ptrdiff_t>(start), std::min<size_t>(512, journal.size() - start), '\0');
    }
    for (const auto& [damage, bytes] : damaged) {
        SCOPED_TRACE(damage);
        Files().Write(FileOf(WriteBehindFiles::JournalName), bytes);
        EXPECT_EQ(Start(), Untouched(bytes));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("none of it is written")));
        Files().Remove(FileOf(fmt::format("{}.unreadable-1", WriteBehindFiles::JournalName)));
    }
}

/// A journal whole in itself that names anything but a save in its folder: nothing of it is written, also not the
/// save that it names beside.
TEST_F(LeftJournal, ThatNamesAnythingButASaveInItsFolderIsSetAsideWhole) {
    const TemporaryFolder elsewhere;
    const Path outside = elsewhere.Location() / "outside" / "victim";
    Files().CreateFolder(outside.parent_path());
    Files().Write(outside, "mine");
    std::filesystem::create_symlink(outside.parent_path(), Folder() / "ObjectStorage" / "Linked");
    const std::vector<std::string> names{
        outside.string(),
        outside.lexically_relative(Folder()).string(),
        (Path("ObjectStorage/..") / outside.lexically_relative(Folder())).string(),
        "ObjectStorage/Linked/victim",
        "ObjectStorage",
        "ObjectStorage/",
        "ObjectStorage/./PlayerPrefsKVS",
        "ObjectStorage/Deeper/PlayerPrefsKVS",
        "analytics.jsonl",
        "Change.journal",
        "Change.journal.tmp",
        std::string("Preferences.json\0victim", 23),
        "Preferences.json\nvictim",
        "caf\xc3\xa9/\xff\xfe",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        ChangeJournal change;
        change.entries[Path(std::string(Second))] = {Bytes(Second, "after"), DigestOf(Bytes(Second, "before"))};
        change.entries[Path(name)] = {"written by the journal", std::nullopt};
        const std::string bytes = change.Encode();
        Files().Write(FileOf(WriteBehindFiles::JournalName), bytes);
        EXPECT_EQ(Start(), Untouched(bytes));
        EXPECT_EQ(Files().Read(outside), "mine");
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("which is not one of the saves in its folder")));
        Files().Remove(FileOf(fmt::format("{}.unreadable-1", WriteBehindFiles::JournalName)));
    }
    EXPECT_EQ(Files().List(outside.parent_path()), std::vector{outside});
}

/// A change that this game wrote, over saves that have moved on since: a later change went past the journal, or another
/// build played on them. The saves stay as they are.
TEST_F(LeftJournal, OverSavesThatMovedOnSinceIsSetAsideWhole) {
    struct Case {
        std::string_view name;
        std::optional<std::string> now;  ///< Empty: removed.
    };
    const std::vector<Case> cases{
        {First, "played on"},   {Second, "played on"},           {First, std::nullopt},
        {Second, std::nullopt}, {Second, Bytes(First, "after")},
    };
    for (const Case& moved : cases) {
        SCOPED_TRACE(fmt::format("{} {}", moved.name, moved.now.value_or("removed")));
        Files().Write(FileOf(WriteBehindFiles::JournalName), journal);
        Files().Write(FileOf(First), Bytes(First, "after"));
        Files().Write(FileOf(Second), Bytes(Second, "before"));
        if (moved.now) {
            Files().Write(FileOf(moved.name), *moved.now);
        } else {
            Files().Remove(FileOf(moved.name));
        }
        std::map<std::string, std::string> expected = Untouched(journal);
        if (moved.now) {
            expected[std::string(moved.name)] = *moved.now;
        } else {
            expected.erase(std::string(moved.name));
        }
        EXPECT_EQ(Start(), expected);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("changed since it was written")));
        Files().Remove(FileOf(fmt::format("{}.unreadable-1", WriteBehindFiles::JournalName)));
    }
}

/// In one run: a change whose second file fails leaves its journal, and the first file is then written past it.
TEST_F(LeftJournal, ThatALaterWriteWentPastIsNotPlayedBackOverIt) {
    class FailingSecond : public Files {
    public:
        void Write(const Path& file, std::string_view bytes) override {
            if (file.filename() == fmt::format("{}.tmp", Second)) {
                throw FileError("no room for the second");
            }
            Files::Write(file, bytes);
        }
    };
    Files().Remove(FileOf(WriteBehindFiles::JournalName));
    Change(std::make_shared<Files>(), "before");
    {
        WriteBehindFiles files(std::make_shared<FailingSecond>(), FileOf(WriteBehindFiles::JournalName), IsSave);
        files.Replace(FileOf(First), Bytes(First, "after"));
        files.Replace(FileOf(Second), Bytes(Second, "after"));
        files.Settle();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no room for the second")));
        files.Write(FileOf(First), "written past it");
        // Killed here, before the next change.
        journal = Present(OnDisk(WriteBehindFiles::JournalName));
    }
    log.TakeErrors();
    Files().Write(FileOf(WriteBehindFiles::JournalName), journal);
    EXPECT_EQ(Start(), (std::map<std::string, std::string>{
                           {std::string(First), "written past it"},
                           {std::string(Second), Bytes(Second, "before")},
                           {fmt::format("{}.unreadable-1", WriteBehindFiles::JournalName), journal}}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("changed since it was written")));
}

/// In the journal's place stands what cannot be read or used. The start goes on at once, and so does saving.
TEST_F(LeftJournal, ThatCannotBeUsedIsSetAsideAndSavingGoesOn) {
    /// Refuses to read the journal, and to move anything, as a folder without the rights would.
    class Barred : public Files {
    public:
        explicit Barred(bool isMovable) : isMovable(isMovable) {}
        std::optional<std::string> Read(const Path& file) override {
            if (file.filename() == WriteBehindFiles::JournalName) {
                throw FileError("cannot open it: permission denied");
            }
            return Files::Read(file);
        }
        void Rename(const Path& from, const Path& to) override {
            if (!isMovable && to.string().ends_with(".unreadable-1")) {
                throw FileError("cannot rename it: permission denied");
            }
            Files::Rename(from, to);
        }

    private:
        bool isMovable;
    };
    const Path place = FileOf(WriteBehindFiles::JournalName);
    struct Case {
        std::string_view what;
        std::function<void()> make;
        std::function<std::shared_ptr<Files>()> disk;  ///< The plain disk when empty.
        std::string_view error;
    };
    const std::vector<Case> cases{
        {"a folder", [&] { Files().CreateFolder(place / "inside"); }, {}, "it is not a file"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }, {}, "it is not a file"},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(mkfifo((Folder() / "pipe").c_str(), 0600), 0);
             std::filesystem::create_symlink(Folder() / "pipe", place);
         },
         {},
         "it is not a file"},
        {"unreadable", [&] { Files().Write(place, journal); }, [] { return std::make_shared<Barred>(true); },
         "permission denied"},
        {"unreadable, and not to be moved", [&] { Files().Write(place, journal); },
         [] { return std::make_shared<Barred>(false); }, "it stays where it is"},
        {"naming a folder",
         [&] {
             Files().CreateFolder(FileOf("ObjectStorage/DefaultKVS"));
             Files().Write(FileOf("ObjectStorage/DefaultKVS/inside"), "kept");
             ChangeJournal change;
             change.entries["ObjectStorage/DefaultKVS"] = {"bytes", std::nullopt};
             Files().Write(place, change.Encode());
         },
         {},
         "it is not a file"},
    };
    for (const Case& left : cases) {
        SCOPED_TRACE(left.what);
        Files().Remove(place);
        Files().Remove(Folder() / "pipe");
        Files().Remove(Path(place) += ".unreadable-1");
        Files().Write(FileOf(First), Bytes(First, "after"));
        Files().Write(FileOf(Second), Bytes(Second, "before"));
        left.make();
        {
            WriteBehindFiles files(left.disk ? left.disk() : std::make_shared<Files>(), place, IsSave);
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(left.error)));
            EXPECT_EQ(files.Read(FileOf(First)), Bytes(First, "after"));
            EXPECT_EQ(files.Read(FileOf(Second)), Bytes(Second, "before"));
            for (const std::string_view round : {"one", "two"}) {
                files.Replace(FileOf(First), Bytes(First, round));
                files.Replace(FileOf(Second), Bytes(Second, round));
                files.Settle();
                EXPECT_EQ(OnDisk(First), Bytes(First, round));
                EXPECT_EQ(OnDisk(Second), Bytes(Second, round));
            }
        }
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
        // Nothing of it is left to trouble the next start.
        const auto saved = Start();
        EXPECT_EQ(saved.at(std::string(First)), Bytes(First, "two"));
        EXPECT_EQ(saved.at(std::string(Second)), Bytes(Second, "two"));
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }
}

}  // namespace
}  // namespace Cordial::Platform
