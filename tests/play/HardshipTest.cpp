/*
 * Checks that play goes on when the remote values, the save files or the disk go bad. Each test
 * brings in one such fault, plays through it and takes the resulting errors out of the log. The
 * save and disk tests judge what was kept by launching again on the data folder.
 */
#include "support/GameTest.h"

namespace Cordial {
namespace {

using Hardship = GameTest;

class RemoteValuesOf : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(RemoteValuesOf, AnyKindLeaveTheGamePlayable) {
    Json served = Json::Parse(Present(Platform::Files().Read(Platform::FindAssetFolder() / "RemoteConfig.json")));
    const Json odd = Json::Parse(GetParam());
    // Walks a copy of the object, since Set changes the served one during the loop.
    for (const auto& [key, value] : Json::Object(served.AsObject())) {
        // The switches stay on, so that the features meet the odd numbers.
        if (!value.IsBool() || !odd.IsNumber()) {
            // With -5 a served true stays as it is, while with null or [1] it is replaced as well.
            served.Set(key, odd);
        }
    }
    LaunchTuned(served.Dump(), {.level = 3});
    for (int stage = 0; stage < 7; ++stage) {
        Play("advance; solve");
    }
    Play("advance");
    // Seven clears from level 3 make 10, so each of them counted.
    EXPECT_EQ(Number("level"), 10);
    log.TakeErrors();  // It may well complain of the values.
}

// Besides wrong types, these include the largest 32-bit integer and a number beyond any 64-bit
// one.
INSTANTIATE_TEST_SUITE_P(Odd, RemoteValuesOf,
                         testing::Values("\"words\"", "[1]", "null", "-5", "0", "2147483647", "1e300"));

TEST_F(Hardship, ADamagedSaveFileCostsNothingButItself) {
    Platform::Files files;
    Launch({.level = 4});
    Play("advance; solve; advance");
    const auto coins = Number("coins");
    // Closed before the copy is taken, so that the game can no longer change the files.
    driver.reset();
    const Saves saves = SavesIn(dataFolder.Location());

    for (const auto& [victim, whole] : saves) {
        // Half the file, its bytes reversed, an empty file, and no file at all.
        const std::optional<std::string> damages[] = {whole.substr(0, whole.size() / 2),
                                                      std::string(whole.rbegin(), whole.rend()), "", std::nullopt};
        for (const auto& damaged : damages) {
            SCOPED_TRACE(fmt::format("{}, damage {}", victim.filename().string(), &damaged - damages));
            // Closing comes before the removal, or the game of the round before could still write
            // into the new folder.
            driver.reset();
            files.Remove(dataFolder.Location());
            for (const auto& [file, bytes] : saves) {
                // A victim whose damage is nullopt is skipped here and so stays missing.
                if (const std::optional<std::string> contents = file == victim ? damaged : bytes) {
                    files.CreateFolder(file.parent_path());
                    files.Write(file, *contents);
                }
            }
            Launch();
            Play("advance");
            // Losing Preferences.json may cost progress. Damage to another file must leave level
            // 5, which is 4 and one clear.
            if (victim.filename() != "Preferences.json") {
                EXPECT_EQ(Number("level"), 5);
                EXPECT_EQ(Number("coins"), coins);
            }
            log.TakeErrors();
        }
    }
}

/// A disk with no room while it is full.
struct FullDisk : Platform::Files {
    // Throws before the base class is called, so a refused write leaves the file as it was.
    void Write(const Platform::Path& file, std::string_view bytes) override {
        if (isFull) {
            throw Platform::FileError("no room for " + file.string());
        }
        Files::Write(file, bytes);
    }
    void Append(const Platform::Path& file, std::string_view bytes) override {
        if (isFull) {
            throw Platform::FileError("no room for " + file.string());
        }
        Files::Append(file, bytes);
    }

    std::atomic<bool> isFull = true;
};

TEST_F(Hardship, AFullDiskIsReportedAndPlayGoesOn) {
    Launch({.level = 4});
    Play("advance");
    // No level is given, so the saves supply 4. Two clears reach 6 in memory only, and the last
    // launch finds 4 again.
    Launch({.disk = std::make_shared<FullDisk>()});
    Play("advance; solve; advance; solve; advance");
    EXPECT_EQ(Number("level"), 6);
    driver.reset();
    // Taken after the game has closed, so that writes refused at closing are counted too.
    EXPECT_THAT(log.TakeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("no room"))));

    Launch();
    Play("advance");
    EXPECT_EQ(Number("level"), 4);
}

TEST_F(Hardship, ASuspendWritesWhatAFullDiskHeldBack) {
    const auto disk = std::make_shared<FullDisk>();
    disk->isFull = false;
    Launch({.level = 4, .disk = disk});
    Play("advance");
    disk->isFull = true;
    Play("solve; advance");
    disk->isFull = false;
    Play("suspend 60");
    // The system ends the suspended game without a word: what is on the disk now is all that is left.
    const Saves saves = SavesIn(dataFolder.Location());
    driver.reset();
    Platform::Files files;
    // Closing may have written more, so the folder is refilled from the copy made right after the
    // suspend.
    files.Remove(dataFolder.Location());
    PutSaves(saves, dataFolder.Location(), dataFolder.Location());
    EXPECT_THAT(log.TakeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("no room"))));

    Launch();
    Play("advance");
    EXPECT_EQ(Number("level"), 5);
}

}  // namespace
}  // namespace Cordial
