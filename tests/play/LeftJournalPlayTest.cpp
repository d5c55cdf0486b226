#include "platform/ChangeJournal.h"
#include "platform/WriteBehindFiles.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LeftJournalInTheDataFolder = GameTest;

/// A save folder from elsewhere whose journal is whole but names a file that is not one of the game's saves: the
/// game writes none of it, not even the save that it names beside, and plays on from the saves as they are.
TEST_F(LeftJournalInTheDataFolder, ThatNamesAnythingButTheGamesSavesIsSetAsideAndThePlayerGoesOn) {
    const Platform::TemporaryFolder elsewhere;
    const Platform::Path victim = elsewhere.Location() / "victim";
    const Platform::Path journal = dataFolder.Location() / Platform::WriteBehindFiles::JournalName;
    const std::vector<std::string> names{
        victim.string(),   victim.lexically_relative(dataFolder.Location()).string(),
        "ObjectStorage",   "ObjectStorage/Deeper/PlayerPrefsKVS",
        "analytics.jsonl", "ObjectStorage/PlayerPrefsKVS.tmp",
    };
    Launch();
    Play("advance; solve; wait 3");
    const std::int64_t level = Number("level");
    driver.reset();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Platform::Files().Write(victim, "mine");
        Platform::ChangeJournal change;
        const std::string preferences = Present(Platform::Files().Read(dataFolder.Location() / "Preferences.json"));
        change.entries["Preferences.json"] = {R"({"CurrentLevel": 90})", Platform::DigestOf(preferences)};
        change.entries[name] = {"written by the journal", std::nullopt};
        Platform::Files().Write(journal, change.Encode());
        Launch();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("which is not one of the saves in its folder")));
        Play("wait 1");
        EXPECT_EQ(Number("level"), level);
        EXPECT_EQ(Platform::Files().Read(victim), "mine");
        EXPECT_FALSE(Platform::Files().Exists(journal));
        EXPECT_TRUE(Platform::Files().Exists(Platform::Path(journal) += ".unreadable-1"));
        driver.reset();
        Platform::Files().Remove(Platform::Path(journal) += ".unreadable-1");
    }
}

}  // namespace
}  // namespace Cordial
