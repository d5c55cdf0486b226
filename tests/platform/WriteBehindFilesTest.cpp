#include "platform/WriteBehindFiles.h"
#include "support/EngineTest.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace Cordial::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The disk, which the test can hold up and make fail. Its writes are counted, and its renames and folder syncs
/// listed in their order.
class SlowDisk : public Files {
public:
    void Write(const Path& file, std::string_view bytes) override {
        const std::lock_guard hold(gate);
        if (isFailing) {
            throw FileError("no room for " + file.filename().string());
        }
        Files::Write(file, bytes);
        ++writes;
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

    std::mutex gate;  ///< Held, it stops the writing thread at its next file.
    std::atomic<bool> isFailing = false;
    std::atomic<int> writes = 0;

private:
    void Note(std::string step) {
        const std::lock_guard hold(journalGate);
        journal.push_back(std::move(step));
    }

    std::mutex journalGate;
    std::vector<std::string> journal;
};

class WriteBehindFilesTest : public testing::Test {
protected:
    WriteBehindFilesTest() { files.emplace(disk); }

    Path FileOf(std::string_view name) const { return folder.Location() / "saves" / name; }
    std::optional<std::string> OnDisk(std::string_view name) const { return Files().Read(FileOf(name)); }

    LogRecord log;
    TemporaryFolder folder;
    std::shared_ptr<SlowDisk> disk = std::make_shared<SlowDisk>();
    Later<WriteBehindFiles> files;
};

TEST_F(WriteBehindFilesTest, AReplacedFileIsSeenAtOnceAndWrittenOnceWithItsNewestBytes) {
    files->Replace(FileOf("a"), "old");
    files->Settle();
    {
        const std::lock_guard hold(disk->gate);
        files->Replace(FileOf("b"), "first");
        files->Replace(FileOf("a"), "new");
        files->Replace(FileOf("a"), "newest");
        EXPECT_EQ(files->Read(FileOf("a")), "newest");
        EXPECT_TRUE(files->Exists(FileOf("b")));
        EXPECT_TRUE(files->Exists(folder.Location() / "saves"));
        EXPECT_THAT(files->List(folder.Location()), ElementsAre(FileOf("a"), FileOf("b")));
        EXPECT_EQ(OnDisk("a"), "old");
        EXPECT_FALSE(OnDisk("b"));
    }
    files->Settle();
    EXPECT_EQ(OnDisk("a"), "newest");
    EXPECT_EQ(OnDisk("b"), "first");
    EXPECT_EQ(disk->writes, 3);
}

TEST_F(WriteBehindFilesTest, AFileThatCouldNotBeWrittenIsReportedKeptAndTriedAgainAtTheClose) {
    files->Replace(FileOf("a"), "old");
    files->Settle();
    disk->isFailing = true;
    files->Replace(FileOf("a"), "new");
    files->Settle();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no room for a")));
    EXPECT_EQ(files->Read(FileOf("a")), "new");
    EXPECT_EQ(OnDisk("a"), "old");

    disk->isFailing = false;
    files->Replace(FileOf("b"), "other");
    files->Settle();
    EXPECT_EQ(OnDisk("a"), "old");
    files.reset();
    EXPECT_EQ(OnDisk("a"), "new");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(WriteBehindFilesTest, AFlushTriesAgainWhatCouldNotBeWrittenAndWaitsForIt) {
    files->Replace(FileOf("a"), "old");
    disk->isFailing = true;
    files->Replace(FileOf("a"), "new");
    files->Replace(FileOf("b"), "newest");
    files->Settle();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));

    files->Flush();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));
    disk->isFailing = false;
    files->Flush();
    EXPECT_EQ(OnDisk("a"), "new");
    EXPECT_EQ(OnDisk("b"), "newest");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(WriteBehindFilesTest, AReplacementSyncsItsFolderAfterTheRename) {
    disk->Replace(FileOf("a"), "plain");
    EXPECT_THAT(disk->TakeJournal(), ElementsAre("rename a.tmp a", "sync saves"));
    files->Replace(FileOf("b"), "behind");
    files->Settle();
    EXPECT_THAT(disk->TakeJournal(), ElementsAre("rename b.tmp b", "sync saves"));
    EXPECT_EQ(OnDisk("a"), "plain");
    EXPECT_EQ(OnDisk("b"), "behind");
}

TEST_F(WriteBehindFilesTest, WhatElseIsDoneToAFileWaitsForItAndOutdatesWhatCouldNotBeWritten) {
    {
        const std::lock_guard hold(disk->gate);
        files->Replace(FileOf("old/gone"), "bytes");
        files->Replace(FileOf("kept"), "bytes");
    }
    files->Remove(FileOf("old"));
    EXPECT_FALSE(files->Exists(FileOf("old/gone")));
    files->Append(FileOf("kept"), " and more");
    EXPECT_EQ(OnDisk("kept"), "bytes and more");

    disk->isFailing = true;
    files->Replace(FileOf("kept"), "lost");
    files->Replace(FileOf("old/gone"), "lost");
    files->Settle();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));
    disk->isFailing = false;
    files->Write(FileOf("kept"), "written");
    files->Remove(FileOf("old"));
    files.reset();
    EXPECT_EQ(OnDisk("kept"), "written");
    EXPECT_FALSE(OnDisk("old/gone"));
}

}  // namespace
}  // namespace Cordial::Platform
