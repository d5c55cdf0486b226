/*
 * Runs a file layer that answers reads at once and leaves the writing to a background thread,
 * against disks that the tests stop, fail or kill. Changes go in through Replace, Commit hands
 * them over without waiting, and Settle or Flush waits until the thread has tried them. Read and
 * Exists then show the newest bytes, while OnDisk shows what has really reached the folder. The
 * last two tests reopen the same folder after a kill, to see how the journal settles a change of
 * several files.
 */
#include "platform/WriteBehindFiles.h"
#include "support/EngineTest.h"
#include "support/KilledDisk.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace Cordial::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The disk, which the test can hold up and make fail. Its writes, renames and folder syncs are listed in their order.
class SlowDisk : public Files {
public:
    void Write(const Path& file, std::string_view bytes) override {
        // Counted before the gate is taken, so that a thread stopped at the gate has already
        // arrived. Counted after it, AwaitArrivals would spin forever in a test that holds the
        // gate itself.
        ++arrivals;
        const std::lock_guard hold(gate);
        // Thrown before anything is written or noted, so a failed write leaves neither a file nor
        // a journal entry. The name in the message is that of the temporary file, such as "a.tmp".
        if (isFailing) {
            throw FileError("no room for " + file.filename().string());
        }
        Files::Write(file, bytes);
        Note("write " + file.filename().string());
    }

    void Rename(const Path& from, const Path& to) override {
        Files::Rename(from, to);
        Note(fmt::format("rename {} {}", from.filename().string(), to.filename().string()));
    }

    void SyncFolder(const Path& folder) override {
        Files::SyncFolder(folder);
        Note("sync " + folder.filename().string());
    }

    std::vector<std::string> TakeJournal() {
        const std::lock_guard hold(journalGate);
        return std::exchange(journal, {});
    }

    /// Returns once the writing thread has come to so many files in all, the one at the gate among them.
    void AwaitArrivals(int count) const {
        while (arrivals < count) {
            std::this_thread::yield();
        }
    }

    std::mutex gate;  ///< Held, it stops the writing thread at its next file.
    std::atomic<int> arrivals = 0;
    std::atomic<bool> isFailing = false;

private:
    // Called after the real step has returned, so the list holds finished steps and no failed
    // ones. It has its own mutex because Write calls it while holding the gate.
    void Note(std::string step) {
        const std::lock_guard hold(journalGate);
        journal.push_back(std::move(step));
    }

    std::mutex journalGate;
    std::vector<std::string> journal;
};

class WriteBehindFilesTest : public testing::Test {
protected:
    // Emplaced in the body, when the folder that Journal() needs is there. As the last member,
    // files is also destroyed first, while the disk, the folder and the log it may still use are
    // alive.
    WriteBehindFilesTest() { files.emplace(disk, Journal()); }

    Path FileOf(std::string_view name) const { return folder.Location() / "saves" / name; }
    Path Journal() const { return FileOf(WriteBehindFiles::JournalName); }
    // Reads through a plain Files, past the layer under test, and so does not see changes that are
    // still waiting.
    std::optional<std::string> OnDisk(std::string_view name) const { return Files().Read(FileOf(name)); }

    LogRecord log;
    TemporaryFolder folder;
    std::shared_ptr<SlowDisk> disk = std::make_shared<SlowDisk>();
    Later<WriteBehindFiles> files;
};

TEST_F(WriteBehindFilesTest, AReplacedFileIsSeenAtOnceAndWrittenOnceWithItsNewestBytes) {
    files->Replace(FileOf("a"), "old");
    // Puts "old" on the disk as arrival 1, which makes the write of "b" below arrival 2.
    files->Settle();
    {
        const std::lock_guard hold(disk->gate);
        // While this write is stuck at the gate, the later changes of "a" have to pile up behind
        // it. That Commit returns here at all shows that it does not wait for the disk.
        files->Replace(FileOf("b"), "first");
        files->Commit();
        disk->AwaitArrivals(2);  // The thread has taken it, and waits at the gate.
        files->Replace(FileOf("a"), "new");
        files->Commit();
        files->Replace(FileOf("a"), "newest");
        files->Commit();
        EXPECT_EQ(files->Read(FileOf("a")), "newest");
        EXPECT_TRUE(files->Exists(FileOf("b")));
        EXPECT_TRUE(files->Exists(folder.Location() / "saves"));
        // "b" is listed though it is not on the disk yet, and both are found from the folder above
        // "saves".
        EXPECT_THAT(files->List(folder.Location()), ElementsAre(FileOf("a"), FileOf("b")));
        EXPECT_EQ(OnDisk("a"), "old");
        EXPECT_FALSE(OnDisk("b"));
    }
    // Must come after the gate is let go: the thread could not get on, and this wait would not
    // end.
    files->Settle();
    EXPECT_EQ(OnDisk("a"), "newest");
    EXPECT_EQ(OnDisk("b"), "first");
    // One write for "old" and one for "newest". "new" was overtaken while it waited, and a third
    // write would mean that it still reached the disk.
    EXPECT_EQ(std::ranges::count(disk->TakeJournal(), "write a.tmp"), 2);
}

TEST_F(WriteBehindFilesTest, AChangeThatCouldNotBeWrittenIsReportedKeptAndWrittenWithTheNext) {
    files->Replace(FileOf("a"), "old");
    files->Replace(FileOf("b"), "old");
    files->Settle();
    disk->isFailing = true;
    files->Replace(FileOf("a"), "new");
    files->Replace(FileOf("b"), "new");
    files->Settle();
    // Two files failed but one error is logged, since a change of two files begins with writing
    // the journal, and that write already throws.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no room for")));
    EXPECT_EQ(files->Read(FileOf("a")), "new");
    EXPECT_EQ(OnDisk("a"), "old");

    // Written alone, a newer "a" would stand beside the old "b".
    disk->isFailing = false;
    files->Replace(FileOf("a"), "newer");
    files->Settle();
    EXPECT_EQ(OnDisk("a"), "newer");
    EXPECT_EQ(OnDisk("b"), "new");

    disk->isFailing = true;
    files->Replace(FileOf("c"), "last");
    files->Settle();
    // A single file goes without the journal, so the error names "c.tmp". The match minds case, so
    // a failure at "Change.journal.tmp" would not pass for it.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no room for c")));
    disk->isFailing = false;
    // Destroying the layer tries the kept change once more, with no further Replace to set it off.
    files.reset();
    EXPECT_EQ(OnDisk("c"), "last");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(WriteBehindFilesTest, AFlushTriesAgainWhatCouldNotBeWrittenAndWaitsForIt) {
    files->Replace(FileOf("a"), "old");
    disk->isFailing = true;
    files->Replace(FileOf("a"), "new");
    files->Replace(FileOf("b"), "newest");
    files->Settle();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));

    // The disk still fails, so the one new error shows that Flush made a fresh attempt and
    // returned after it failed.
    files->Flush();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    disk->isFailing = false;
    files->Flush();
    EXPECT_EQ(OnDisk("a"), "new");
    EXPECT_EQ(OnDisk("b"), "newest");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(WriteBehindFilesTest, AReplacementSyncsItsFolderAfterTheRename) {
    disk->Replace(FileOf("a"), "plain");
    // Syncing the folder before the rename would leave the new name itself unsynced.
    EXPECT_THAT(disk->TakeJournal(), ElementsAre("write a.tmp", "rename a.tmp a", "sync saves"));
    files->Replace(FileOf("b"), "behind");
    files->Settle();
    // The same three steps as the plain replacement above: a change of one file needs no journal,
    // as its own rename decides it.
    EXPECT_THAT(disk->TakeJournal(), ElementsAre("write b.tmp", "rename b.tmp b", "sync saves"));
    EXPECT_EQ(OnDisk("a"), "plain");
    EXPECT_EQ(OnDisk("b"), "behind");

    // A change of two files is decided by the journal's rename, and done once it is gone from the folder.
    files->Replace(FileOf("b"), "together");
    files->Replace(FileOf("c"), "together");
    files->Settle();
    // Three steps put the journal in place, three follow for each file, and the tenth is the sync
    // after the journal's removal. The removal has no entry because SlowDisk does not override it.
    EXPECT_THAT(disk->TakeJournal(), ElementsAre("write Change.journal.tmp", "rename Change.journal.tmp Change.journal",
                                                 "sync saves", "write b.tmp", "rename b.tmp b", "sync saves",
                                                 "write c.tmp", "rename c.tmp c", "sync saves", "sync saves"));
    EXPECT_FALSE(OnDisk(WriteBehindFiles::JournalName));
}

TEST_F(WriteBehindFilesTest, WhatElseIsDoneToAFileWaitsForItAndOutdatesWhatCouldNotBeWritten) {
    {
        const std::lock_guard hold(disk->gate);
        files->Replace(FileOf("old/gone"), "bytes");
        files->Replace(FileOf("kept"), "bytes");
    }
    // Removing the folder has to reach "old/gone" too, which may still be waiting to be written.
    // The gate is released first, or this call would wait on a thread that cannot move.
    files->Remove(FileOf("old"));
    EXPECT_FALSE(files->Exists(FileOf("old/gone")));
    files->Append(FileOf("kept"), " and more");
    // Checked without a Settle: Append waits for the earlier "bytes" and has changed the disk when
    // it returns.
    EXPECT_EQ(OnDisk("kept"), "bytes and more");

    disk->isFailing = true;
    files->Replace(FileOf("kept"), "lost");
    files->Replace(FileOf("old/gone"), "lost");
    files->Settle();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    disk->isFailing = false;
    // Write and Remove must drop the kept "lost" bytes of the files they touch. Otherwise the last
    // attempt in reset() would put "lost" over "written" and bring "old/gone" back.
    files->Write(FileOf("kept"), "written");
    files->Remove(FileOf("old"));
    files.reset();
    EXPECT_EQ(OnDisk("kept"), "written");
    EXPECT_FALSE(OnDisk("old/gone"));
}

/// Three files that a change takes from "before" to "after", on a disk that a kill stops at every step of the change.
TEST(WriteBehindFilesKilled, AtAnyStepOfAChangeTheNextStartFindsAllOfItOrNoneOfIt) {
    const std::array names{"Preferences.json", "ObjectStorage/DefaultKVS", "ObjectStorage/PlayerPrefsKVS"};
    // The three replacements are followed by a single Settle, which makes them one change that
    // must arrive whole.
    const auto changeAll = [&](Files& files, const Path& folder, std::string_view bytes) {
        for (const char* name : names) {
            files.Replace(folder / name, fmt::format("{} {}", name, bytes));
        }
        files.Settle();
    };
    // Opening the layer on a working disk is the next start, which finishes a change left in the
    // journal. The layer is destroyed on return, so the caller finds that work done. An absent
    // file becomes "missing", which matches neither expected state.
    const auto readAll = [&](const Path& folder) {
        std::vector<std::string> found;
        found.reserve(names.size());
        WriteBehindFiles files(std::make_shared<Files>(), folder / WriteBehindFiles::JournalName);
        for (const char* name : names) {
            found.push_back(files.Read(folder / name).value_or("missing"));
        }
        return found;
    };
    // Builds what readAll should find, such as "Preferences.json after". With the name in the
    // bytes, contents that land in the wrong file show up as well.
    const auto each = [&](std::string_view bytes) {
        std::vector<std::string> found;
        found.reserve(names.size());
        for (const char* name : names) {
            found.push_back(fmt::format("{} {}", name, bytes));
        }
        return found;
    };

    int steps = 0;
    // Each round allows one step more, in a folder of its own. The loop has no bound and ends at
    // the first budget that covers the whole change.
    for (int budget = 0;; ++budget) {
        SCOPED_TRACE(fmt::format("killed after {} steps", budget));
        const TemporaryFolder folder;
        {
            // This scope closes before the killed disk comes in, so every round starts from a
            // complete "before".
            WriteBehindFiles files(std::make_shared<Files>(), folder.Location() / WriteBehindFiles::JournalName);
            changeAll(files, folder.Location(), "before");
        }
        auto disk = std::make_shared<KilledDisk>(budget);
        {
            WriteBehindFiles files(disk, folder.Location() / WriteBehindFiles::JournalName);
            changeAll(files, folder.Location(), "after");
        }
        const std::vector<std::string> found = readAll(folder.Location());
        // Whole lists are compared, so one "after" among two "before" fails.
        EXPECT_THAT(found, testing::AnyOf(each("before"), each("after")));
        // The next start has finished the change and taken the journal away.
        EXPECT_FALSE(Files().Exists(folder.Location() / WriteBehindFiles::JournalName));
        // Every step offered was taken, so nothing was cut off and "after" is the one right
        // answer.
        if (disk->Taken() == disk->Offered()) {
            steps = budget;
            EXPECT_EQ(found, each("after"));
            break;
        }
    }
    // Guards against a loop that ends early and has tried hardly any place to stop.
    EXPECT_GT(steps, 10);
}

/// A start finishes a left change in the background; where it cannot, it reads it as finished all the same, and
/// writes it with the next one.
TEST(WriteBehindFilesKilled, AChangeLeftInTheJournalThatTheNextStartCannotWriteIsReadAndWrittenLater) {
    LogRecord log;
    const TemporaryFolder folder;
    const Path journal = folder.Location() / WriteBehindFiles::JournalName;
    {
        WriteBehindFiles files(std::make_shared<Files>(), journal);
        files.Replace(folder.Location() / "a", "before");
        files.Replace(folder.Location() / "b", "before");
    }
    {
        // Killed once the journal is in place.
        WriteBehindFiles files(std::make_shared<KilledDisk>(4), journal);
        files.Replace(folder.Location() / "a", "after");
        files.Replace(folder.Location() / "b", "after");
    }
    // Without a journal left behind, the checks below would say nothing about recovery, so the
    // test stops here.
    ASSERT_TRUE(Files().Exists(journal));
    {
        auto disk = std::make_shared<SlowDisk>();
        disk->isFailing = true;
        // Optional, so that it can be built while the gate is held and still outlive that lock. A
        // constructor that waited for the disk would hang here.
        std::optional<WriteBehindFiles> started;
        {
            const std::lock_guard hold(disk->gate);  // The start does not wait for the disk.
            started.emplace(disk, journal);
        }
        WriteBehindFiles& files = *started;
        // Waits for the attempt made in the background, which fails and logs the one error
        // expected next.
        files.Settle();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no room for")));
        EXPECT_EQ(files.Read(folder.Location() / "a"), "after");
        EXPECT_EQ(files.Read(folder.Location() / "b"), "after");
        disk->isFailing = false;
        // Leaving the scope destroys the layer, which writes "c" together with the recovered "a"
        // and "b" and clears the journal.
        files.Replace(folder.Location() / "c", "after");
    }
    EXPECT_EQ(Files().Read(folder.Location() / "a"), "after");
    EXPECT_EQ(Files().Read(folder.Location() / "b"), "after");
    EXPECT_EQ(Files().Read(folder.Location() / "c"), "after");
    EXPECT_FALSE(Files().Exists(journal));
}

}  // namespace
}  // namespace Cordial::Platform
