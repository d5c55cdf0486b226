/*
 * Exercises the stores against a disk that can be told to fail, and checks both what the calls
 * answer and which bytes end up in the files. FlakyFiles takes the place of the host's files,
 * while the plain sound object works on the same folder without being counted or failing. Where a
 * test is about lasting data it writes, calls Restart and fetches the store again, so that the
 * answer comes from the file and not from memory.
 */
#include "engine/assets/Preferences.h"
#include "framework/storage/AutoOverwriteValueStore.h"
#include "framework/storage/IOUtility.h"
#include "framework/storage/ObjectStorage.h"
#include "framework/user/UserDataManager.h"
#include "support/EngineTest.h"

#include <dlfcn.h>

namespace {
// Counts for the whole process, so a test sets it to 0 before it measures.
int keyDerivations = 0;
}

/// Stands in front of OpenSSL's function, to count its calls.
extern "C" int PKCS5_PBKDF2_HMAC_SHA1(const char* pass, int passSize, const unsigned char* salt, int saltSize,
                                      int iterations, int size, unsigned char* derived) {
    ++keyDerivations;
    // RTLD_NEXT searches past this definition; an ordinary lookup could find this same function
    // and recurse without end. __func__ can serve as the symbol name because extern "C" leaves it
    // unmangled.
    const auto real = reinterpret_cast<decltype(&PKCS5_PBKDF2_HMAC_SHA1)>(dlsym(RTLD_NEXT, __func__));
    return real(pass, passSize, salt, saltSize, iterations, size, derived);
}

namespace Cordial::RoverAvizuv::Storages {
namespace {

namespace Prefs = IOUtility::PlayerPrefs;
using Platform::Path;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A disk that counts its operations and can fail a run of them. A failed write leaves half of its bytes.
class FlakyFiles : public Platform::Files {
public:
    // The comma runs Step first, so a failing operation throws before it touches the disk. Write
    // alone is different.
    std::optional<std::string> Read(const Path& file) override { return Step(), Files::Read(file); }
    void Sync(const Path& file) override { Step(), Files::Sync(file); }
    void Rename(const Path& from, const Path& to) override { Step(), Files::Rename(from, to); }
    void Remove(const Path& path) override { Step(), Files::Remove(path); }
    void CreateFolder(const Path& folder) override { Step(), Files::CreateFolder(folder); }
    void Write(const Path& file, std::string_view bytes) override {
        ++writes;
        // Half of the bytes go out before Step can throw: of 10 bytes, a failure leaves 5. The
        // qualified calls bypass this override, so the whole write counts as one operation.
        Files::Write(file, bytes.substr(0, bytes.size() / 2));
        Step();
        Files::Write(file, bytes);
    }

    void FailFrom(int nth, int count = 1000) {
        // nth counts from the next operation: with 10 done, FailFrom(2, 1) sets both bounds to 12,
        // so the 11th passes, the 12th throws and the 13th passes again.
        firstFailure = operations + nth;
        lastFailure = firstFailure + count - 1;
    }
    // Step raises operations to at least 1 before comparing, so an upper bound of 0 matches
    // nothing. The initial zeros work the same way.
    void Heal() { lastFailure = 0; }

    int operations = 0;
    int writes = 0;

private:
    void Step() {
        ++operations;
        if (operations >= firstFailure && operations <= lastFailure) {
            throw Platform::FileError("the disk failed");
        }
    }

    int firstFailure = 0;
    int lastFailure = 0;
};

class StorageTest : public EngineTest {
protected:
    StorageTest() { host.files = disk; }

    Path FileOf(std::string_view name) const { return host.dataFolder / "ObjectStorage" / name; }

    std::shared_ptr<FlakyFiles> disk = std::make_shared<FlakyFiles>();
    Platform::Files sound;
};

TEST_F(StorageTest, StoreFileMatchesTheReferenceCiphertext) {
    // The expected text holds for this pass phrase only, so the override has to come before the
    // store is first used.
    Assets::Override("Settings/Storage.json", R"({"storagePassPhrase": "TestPassPhrase-01234",
                                                  "preferencesPassPhrase": "p", "preferencesSalt": "s"})");
    KeyValueStore::Get("Sample").Set("a", 1);
    KeyValueStore::Get("Sample").Set("b", "x");
    EXPECT_EQ(sound.Read(FileOf("Sample")), "mUCjj/EjZaF6knIJKKVn/6px2ZYkUNy7+96kaGEKQV6Qqtlz8jhzigvZ7H6a2KSP");
}

TEST_F(StorageTest, TypedValuesSurviveARestartInTheirOrder) {
    KeyValueStore& written = KeyValueStore::Get("Typed");
    const int writesBefore = disk->writes;
    written.SetMultiKeysScope([&] {
        written.Set("flag", true);
        written.Set("big", std::int64_t{1} << 40);
        // A third has no exact decimal form, so equality after the restart shows that the file
        // keeps enough digits to restore the same float.
        written.Set("third", 1.0f / 3);
        written.Set("gone", 1);
        written.Set("record", ValueHolder<std::string>{"コード"});
        written.Remove("gone");
    });
    // Six changes, the removal included, cost a single write when the scope ends.
    EXPECT_EQ(disk->writes, writesBefore + 1);

    Restart();
    const KeyValueStore& store = KeyValueStore::Get("Typed");
    EXPECT_THAT(store.Keys(), ElementsAre("flag", "big", "third", "record"));
    EXPECT_EQ(store.GetString("flag"), "True");
    EXPECT_TRUE(store.GetBool("flag"));
    EXPECT_EQ(store.Get<std::int64_t>("big"), std::int64_t{1} << 40);
    EXPECT_EQ(store.GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(store.Get<ValueHolder<std::string>>("record").value, "コード");
    // 2^40 is beyond the range of int, so the default comes back, without an error in the log.
    // Reading the text True as an int gives 0 and does log one.
    EXPECT_EQ(store.GetInt("big", 7), 7);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_EQ(store.Get<int>("flag"), 0);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(StorageTest, WhicheverFileOperationFailsTheNextStartFindsTheOldOrTheNewValue) {
    Prefs::SaveEncryptedString("Name", "first");
    const int before = disk->operations;
    Prefs::SaveEncryptedString("Name", "second");
    // Measured on the second save, because the first may also have to create what the later ones
    // find in place.
    const int operationsOfASave = disk->operations - before;
    ASSERT_GE(operationsOfASave, 6);

    for (const int failures : {1, 1000}) {
        for (int nth = 1; nth <= operationsOfASave; ++nth) {
            SCOPED_TRACE(fmt::format("{} failures from operation {}", failures, nth));
            ASSERT_TRUE(Prefs::SaveEncryptedString("Name", "old"));
            disk->FailFrom(nth, failures);
            const bool isSaved = Prefs::SaveEncryptedString("Name", "new");
            EXPECT_EQ(Prefs::LoadEncryptedString("Name"), "new");
            // Restart comes before Heal, so that nothing written on the way down can slip through
            // while the failure lasts.
            Restart();
            disk->Heal();

            EXPECT_THAT(log.TakeErrors(), testing::Not(IsEmpty()));
            // One failed operation may be overcome within the save, but not a failure that lasts
            // for 1000.
            EXPECT_FALSE(isSaved && failures > 1);
            // After a reported success only the new value will do. After a reported failure either
            // is right, since the new text may have reached the disk before the failing step.
            EXPECT_THAT(Prefs::LoadEncryptedString("Name"), testing::AnyOf("new", isSaved ? "new" : "old"));
        }
    }
    EXPECT_FALSE(log.Contains("kept the file"));
}

TEST_F(StorageTest, FailedWriteLeavesTheStoreDirtyAndAnErrorRestoresAutoSave) {
    KeyValueStore& store = KeyValueStore::Get("Retry");
    disk->FailFrom(1);
    EXPECT_FALSE(store.Set("a", 1));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    disk->Heal();
    // The exception has to pass through, and AutoSave has to be on again afterwards, or later
    // changes would stay in memory.
    EXPECT_THROW(store.SetMultiKeysScope([] { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_TRUE(store.AutoSave);
    EXPECT_TRUE(store.Save());

    Restart();
    EXPECT_EQ(KeyValueStore::Get("Retry").GetInt("a"), 1);

    disk->FailFrom(1, 1);
    KeyValueStore::Get("Retry").RemoveAll();
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_TRUE(KeyValueStore::Get("Retry").IsDirty());
}

TEST_F(StorageTest, DamagedPreferencesAreKeptAsideAndRecoveredFromTheMirror) {
    Prefs::SaveEncryptedInt("Coins", 120);
    const Path file = FileOf("PlayerPrefsKVS");
    const std::string whole = Present(sound.Read(file));
    std::vector<std::string> damaged{"", "not a save", whole.substr(0, 1), whole.substr(0, 64),
                                     whole.substr(0, whole.size() - 1)};
    for (const size_t at : {size_t{0}, whole.size() / 2, whole.size() - 5}) {
        damaged.push_back(whole);
        // Picks a letter that differs from the one in place, so that each copy really is changed.
        damaged.back()[at] = whole[at] == 'A' ? 'B' : 'A';
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        Restart();
        // Has to fall between Restart and the first load, because the store reads its file on
        // first use.
        sound.Write(file, damaged[i]);
        EXPECT_EQ(Prefs::LoadEncryptedInt("Coins"), 120) << damaged[i];
        // Earlier copies stay, so the number rises with each round, from 1 for the empty text to 8
        // for the last changed copy.
        EXPECT_EQ(sound.Read(FileOf(fmt::format("PlayerPrefsKVS.unreadable-{}", i + 1))), damaged[i]);
        EXPECT_EQ(sound.Read(file), whole);
    }
}

TEST_F(StorageTest, UnreadableFileThatCouldNotBeMovedIsStillNotWrittenOver) {
    sound.Replace(FileOf("Scores"), "garbled");
    // Only the second operation from here fails, so a later attempt to move the file can succeed.
    disk->FailFrom(2, 1);
    KeyValueStore::Get("Scores").Set("a", 1);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_EQ(sound.Read(FileOf("Scores.unreadable-1")), "garbled");
}

TEST_F(StorageTest, ReadingAPreferenceDerivesNoKeyAndTouchesNoFile) {
    keyDerivations = 0;
    Prefs::SaveEncryptedFloat("Volume", 0.25f);
    // One save costs two derivations. The same total at the end proves that the loads and the tick
    // added none.
    EXPECT_EQ(keyDerivations, 2);

    const int before = disk->operations;
    EXPECT_EQ(Prefs::LoadEncryptedFloat("Volume"), 0.25f);
    EXPECT_TRUE(Prefs::LoadEncryptedBool("Absent", true));
    EXPECT_FALSE(Prefs::HasEncryptedKey("Absent"));
    Tick();
    EXPECT_EQ(keyDerivations, 2);
    EXPECT_EQ(disk->operations, before);
}

TEST_F(StorageTest, PreferencesComeFromTheStoreThenFromPlainEntriesThenFromTheDefault) {
    Prefs::SaveEncryptedString("Name", "kept");
    Preferences::Current().DeleteAll();
    EXPECT_EQ(Prefs::LoadAndSaveEncryptedString("Name", "default"), "kept");

    // Puts a text that is no ciphertext under the saved entry. With the plain entries gone too,
    // only the default is left.
    Prefs::Kvs().Set(Prefs::Kvs().Keys().front(), "bm90IGEgY2lwaGVy");
    EXPECT_EQ(Prefs::LoadEncryptedString("Name", "default"), "default");
    Prefs::SaveEncryptedString("Name", "");
    EXPECT_EQ(Prefs::LoadEncryptedString("Name", "default"), "default");

    Preferences::Current().SetString("Legacy", "41");
    EXPECT_EQ(Prefs::LoadEncryptedInt("Legacy"), 41);
    Preferences::Current().DeleteKey("Legacy");
    // The first load copied the plain entry into the encrypted store, so deleting the original no
    // longer matters.
    EXPECT_EQ(Prefs::LoadEncryptedInt("Legacy"), 41);
}

TEST_F(StorageTest, DeleteExceptSettingsKeepsTheUserRecordEvenBeforeItsFirstUse) {
    User::UserDataManager::Instance().IncrementGamePlayCount(true, 3);
    Prefs::SaveEncryptedInt("Level", 9);
    Restart();
    // Runs before anything in this session has asked for the UserDataManager, so the record must
    // be spared without its help.
    Prefs::DeleteExceptSettings();
    Restart();
    EXPECT_FALSE(Prefs::HasEncryptedKey("Level"));
    EXPECT_EQ(User::UserDataManager::Instance().GetTotalGames(), 3);
}

TEST_F(StorageTest, ObjectIsFiledUnderItsTypeAndABadFileChangesNoField) {
    struct Pair : StorageableObject {
        int a = 1;
        int b = 2;
        void Describe(Fields& fields) override { fields.Add("a", a).Add("b", b); }
    } pair;
    const Path file = FileOf("RoverAvizuv.Storages.StorageableObject");
    ObjectStorage::Default().EncryptData = false;
    pair.Save();
    EXPECT_EQ(sound.Read(file), R"({"a":1,"b":2})");

    // The unknown field is ignored and the missing a keeps its 1, which leaves the pair at 1 and
    // 5.
    sound.Write(file, R"({"b":5,"newer":0})");
    EXPECT_TRUE(pair.Load());
    // The 9 is valid and comes before the bad text, yet a must stay 1: a load takes over all
    // fields or none.
    sound.Write(file, R"({"a":9,"b":"text"})");
    EXPECT_FALSE(pair.Load());
    EXPECT_EQ(std::pair(pair.a, pair.b), std::pair(1, 5));
}

TEST_F(StorageTest, AutoOverwriteStoreTakesOnlyBetterValues) {
    auto& store = AutoOverwriteValueStore::Default();
    // A braced list is evaluated from left to right, so 10 is stored first, 5 is refused and 12
    // replaces 10.
    EXPECT_THAT((std::array{store.Set("Best", 10), store.Set("Best", 5), store.Set("Best", 12)}),
                ElementsAre(true, false, true));
    store.RegisterChecker("Best", OverwriteCheckers::IntLess);
    EXPECT_TRUE(store.Set("Best", 3));
    EXPECT_THROW(store.Set("Best", 1.0f), std::invalid_argument);
    EXPECT_EQ(KeyValueStore::Get("DefaultKVS").GetInt("Best"), 3);
}

TEST_F(StorageTest, TablesBytesAndJsonFilesAreRead) {
    Assets::Override("Table.txt", "a\tb\r\n\nc\n");
    Assets::Override("Record.bytes", R"({"value":4})");
    // The line end \r\n counts as one break, and the empty line stays as an empty row.
    EXPECT_EQ(Present(IOUtility::Resources::LoadTsv("Table")).ToString(), "a,b\n\nc\n");
    EXPECT_EQ(Present(IOUtility::Resources::LoadBytes<ValueHolder<int>>("Record.dat")).value, 4);
    EXPECT_FALSE(IOUtility::Resources::LoadTsv("Absent"));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));

    sound.Replace(FileOf("Plain"), R"({"a": 1})");
    IOUtility::File::UpdateJsonAt(FileOf("Plain"), [](Json& json) { json.Set("b", 2); });
    EXPECT_EQ(sound.Read(FileOf("Plain")), R"({"a":1,"b":2})");
}

}  // namespace

}  // namespace Cordial::RoverAvizuv::Storages
