/*
 * Tests the preferences store against real SQLite files. Changes live in memory until a save
 * writes them, so most tests write, save and open a second store on the same path to see what
 * reached the file. The later tests put obstacles in the way: damaged files, a held write lock, a
 * missing folder and missing permissions. They check both the answers of the store and what it
 * logs and leaves on disk.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/config/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/engine/prefs/ReadBytes.h"
#include "tests/support/PlainUser.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::ReadBytes;
using namespace std::string_literals;

// The members are public because the damage cases are plain functions that reach them through a
// PrefsStoreTest reference, which protected access would not allow.
class PrefsStoreTest : public ::testing::Test {
 public:
  // Only the damage test fixes the clock, but resetting it here also covers a test that leaves
  // early through a failed ASSERT.
  void TearDown() override { Clock::UseSystem(); }

  std::unique_ptr<PrefsStore> OpenStore() {
    auto store = std::make_unique<PrefsStore>();
    // ASSERT cannot be used in a function that returns a value, so a failed open is recorded and
    // the store is still returned, never null.
    EXPECT_TRUE(store->Open(db()));
    return store;
  }

  // Runs SQL on the file through a separate connection.
  void RunSql(const std::string& sql) {
    // sqlite3_open creates a missing file, and the damage cases rely on this to build a database
    // with a foreign table in an empty directory.
    sqlite3* conn = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &conn), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(conn, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(conn);
    sqlite3_close(conn);
  }

  std::filesystem::path db() const { return dir_ / "prefs.db"; }

  // GoogleTest builds a new fixture for each test, so each one starts with its own empty
  // directory.
  testsupport::TempDir dir_{"redline-prefs"};
};

// The last write decides both value and type, and a getter of another type answers its default
// instead of converting. The string "12" therefore reads as -1 through GetInt, and an int 3
// overwritten by 0.5f no longer reads as 3.
TEST_F(PrefsStoreTest, EachKeyHoldsOneValueOfOneType) {
  struct Case {
    const char* key;
    // The writers capture nothing, which lets the lambdas in the table convert to this function
    // pointer.
    void (*write)(PrefsStore&, const char* key);
    int asInt;
    float asFloat;
    const char* asString;
    PrefType type;
  };
  // Defaults asked for below: -1, -2.5f, "none".
  const Case cases[] = {
      {"int", [](PrefsStore& s, const char* k) { s.SetInt(k, 7); }, 7, -2.5f, "none", PrefType::Int},
      {"zero int", [](PrefsStore& s, const char* k) { s.SetInt(k, 0); }, 0, -2.5f, "none", PrefType::Int},
      {"float", [](PrefsStore& s, const char* k) { s.SetFloat(k, 1.25f); }, -1, 1.25f, "none", PrefType::Float},
      {"numeric string", [](PrefsStore& s, const char* k) { s.SetString(k, "12"); }, -1, -2.5f, "12", PrefType::String},
      {"empty string", [](PrefsStore& s, const char* k) { s.SetString(k, ""); }, -1, -2.5f, "", PrefType::String},
      {"int then float",
       [](PrefsStore& s, const char* k) {
         s.SetInt(k, 3);
         s.SetFloat(k, 0.5f);
       },
       -1, 0.5f, "none", PrefType::Float},
      {"string then int",
       [](PrefsStore& s, const char* k) {
         s.SetString(k, "x");
         s.SetInt(k, 3);
       },
       3, -2.5f, "none", PrefType::Int},
      {"float then string",
       [](PrefsStore& s, const char* k) {
         s.SetFloat(k, 9.0f);
         s.SetString(k, "y");
       },
       -1, -2.5f, "y", PrefType::String},
  };
  // Run twice with the same expectations, first on unsaved values and then on a store that knows
  // only the file, so a type lost in saving shows up as a difference between the two traces.
  auto check = [&](PrefsStore& store, const char* when) {
    SCOPED_TRACE(when);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      EXPECT_TRUE(store.HasKey(c.key));
      EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
      EXPECT_EQ(store.GetFloat(c.key, -2.5f), c.asFloat);
      EXPECT_EQ(store.GetString(c.key, "none"), c.asString);
      EXPECT_EQ(store.TypeOf(c.key), c.type);
    }
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.TypeOf("absent"), PrefType::None);
    // Without an explicit default a missing key reads as zero or the empty string, so only HasKey
    // and TypeOf can tell it from a stored zero.
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_EQ(store.GetString("absent", "none"), "none");
  };

  auto store = OpenStore();
  for (const Case& c : cases) c.write(*store, c.key);
  check(*store, "in memory");
  ASSERT_TRUE(store->Save());
  check(*OpenStore(), "after reopening");
}

TEST_F(PrefsStoreTest, DeletesAndWipesReachTheFile) {
  auto store = OpenStore();
  store->SetInt("a", 1);
  store->SetFloat("b", 2.0f);
  store->SetString("c", "3");
  store->SetInt("f", 6);
  ASSERT_TRUE(store->Save());

  store->DeleteKey("a");
  // Deleting a key that does not exist must neither fail nor disturb the save.
  store->DeleteKey("never-written");
  store->SetInt("f", 9);
  // The file still holds 6 for this key and memory holds 9. The save has to remove the row, not
  // write the 9 and not leave the 6.
  store->DeleteKey("f");  // changed, then deleted before any save
  EXPECT_FALSE(store->HasKey("a"));
  ASSERT_TRUE(store->Save());
  // The new store is opened before the assignment destroys the old one, so for a moment both have
  // the file open.
  store = OpenStore();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("f"));
  EXPECT_EQ(store->GetFloat("b"), 2.0f);
  EXPECT_EQ(store->GetString("c"), "3");

  // Writes after a wipe survive it; writes before it do not.
  store->SetInt("before", 1);
  store->DeleteAll();
  store->SetInt("d", 4);
  store->SetInt("gone", 5);
  store->DeleteKey("gone");
  EXPECT_FALSE(store->HasKey("b"));
  ASSERT_TRUE(store->Save());
  store = OpenStore();
  // These keys cover each way to vanish: "a" was deleted in an earlier save, "b" and "c" were in
  // the file when the wipe came, "before" existed only in memory, and "gone" was written and
  // deleted after the wipe.
  for (const char* key : {"a", "b", "c", "before", "gone"}) EXPECT_FALSE(store->HasKey(key)) << key;
  EXPECT_EQ(store->GetInt("d"), 4);

  store->DeleteAll();
  ASSERT_TRUE(store->Save());
  EXPECT_FALSE(OpenStore()->HasKey("d"));
}

TEST_F(PrefsStoreTest, FloatsReadBackBitExact) {
  // The values are those that a detour through text, or a plain comparison, would blur. 16777217
  // is 2^24 + 1, which a float cannot hold, so that literal is already 16777216 before it is
  // stored.
  const float values[] = {
      0.1f,
      -0.0f,
      0.0f,
      std::numeric_limits<float>::denorm_min(),
      -std::numeric_limits<float>::min(),
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::bit_cast<float>(0x7fc12345u),  // NaN with a payload
      std::bit_cast<float>(0xff800001u),  // signalling NaN, sign set
      16777217.0f,
      -123456.789f,
  };
  auto store = OpenStore();
  for (size_t i = 0; i < std::size(values); ++i) store->SetFloat("f" + std::to_string(i), values[i]);
  ASSERT_TRUE(store->Save());
  store = OpenStore();
  for (size_t i = 0; i < std::size(values); ++i) {
    // Bits are compared because NaN never equals itself and -0.0f equals 0.0f. The default 1.0f is
    // not in the table, so a key that was lost cannot pass for a stored zero.
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f" + std::to_string(i), 1.0f)),
              std::bit_cast<uint32_t>(values[i]))
        << "value " << i;
  }
}

TEST_F(PrefsStoreTest, KeysAndValuesAreStoredVerbatim) {
  // Keys may come from remote data: they must never be read as SQL.
  const std::string keys[] = {"'; DROP TABLE prefs; --", "key \"quoted\" ?1 :name", "ключ-名前", "", "nul\0key"s};
  // The s suffix keeps the text after the embedded NUL; a plain literal would end there when
  // converted to a string.
  const std::string value = "it's \"a\" value\0with a NUL; DELETE FROM prefs"s;
  auto store = OpenStore();
  // Appending the key makes each value different, so two keys that were mixed up would be noticed.
  for (const std::string& key : keys) store->SetString(key, value + key);
  store->SetInt("plain", 1);
  ASSERT_TRUE(store->Save());
  store = OpenStore();
  for (const std::string& key : keys) EXPECT_EQ(store->GetString(key), value + key) << key;
  EXPECT_EQ(store->GetInt("plain"), 1);
  // Had the key "nul\0key" been cut at its NUL, it would have been stored as "nul".
  EXPECT_FALSE(store->HasKey("nul"));
}

TEST_F(PrefsStoreTest, OnlySavedWritesSurviveAReopen) {
  auto store = OpenStore();
  EXPECT_FALSE(store->IsDirty());
  // Having nothing to save counts as success.
  EXPECT_TRUE(store->SaveIfDirty());
  store->SetInt("coins", 100);
  EXPECT_TRUE(store->IsDirty());
  ASSERT_TRUE(store->Save());
  EXPECT_FALSE(store->IsDirty());

  store->SetInt("coins", 250);
  store->SetString("bike", "bike-2");
  // The wipe is as unsaved as the two writes before it, so the saved 100 must still be there after
  // reopening.
  store->DeleteAll();
  store = OpenStore();  // the previous store closes without saving
  EXPECT_EQ(store->GetInt("coins"), 100);
  EXPECT_FALSE(store->HasKey("bike"));

  store->SetInt("coins", 250);
  EXPECT_TRUE(store->SaveIfDirty());
  EXPECT_FALSE(store->IsDirty());
  EXPECT_EQ(OpenStore()->GetInt("coins"), 250);
}

// Each case leaves a different unusable file. Opening must still succeed with an empty store, keep
// the old bytes under a dated name and log exactly one error that names that copy.
TEST_F(PrefsStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    void (*damage)(PrefsStoreTest&);
  };
  const Case cases[] = {
      {"garbage bytes",
       [](PrefsStoreTest& t) {
         // The fixed seed gives the same garbage in each run, so a failure can be repeated.
         RandomGenerator rng(7);
         std::string garbage(6000, '\0');
         for (char& c : garbage) c = static_cast<char>(rng.NextUInt());
         t.dir_.WriteFile("prefs.db", garbage);
         // A companion -wal file is added here to check that it is moved along with the database.
         t.dir_.WriteFile("prefs.db-wal", garbage.substr(0, 1000));
       }},
      {"text file", [](PrefsStoreTest& t) { t.dir_.WriteFile("prefs.db", "coins=100\nbike=2\n"); }},
      {"other table layout", [](PrefsStoreTest& t) { t.RunSql("CREATE TABLE prefs(name TEXT, data BLOB);"); }},
      {"key not unique",
       [](PrefsStoreTest& t) {
         // Without a unique key the table could hold several rows for one name, so there would be
         // no single value to read.
         t.RunSql("CREATE TABLE prefs(key TEXT, type INTEGER, ivalue INTEGER, fvalue REAL, svalue TEXT);");
       }},
      {"corrupt pages",
       [](PrefsStoreTest& t) {
         {
           PrefsStore store;
           ASSERT_TRUE(store.Open(t.db()));
           // The values alone take 300 * 100 = 30000 bytes, enough for the file to pass the size
           // check below.
           for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
           ASSERT_TRUE(store.Save());
         }
         std::string bytes = ReadBytes(t.db());
         ASSERT_GT(bytes.size(), 5u * 4096);
         // Overwrites bytes 4096 to 16383 and leaves the first 4096 alone, so the SQLite header
         // stays valid and the damage lies deeper in the file.
         std::memset(bytes.data() + 4096, 0x5a, 3 * 4096);
         t.dir_.WriteFile("prefs.db", bytes);
       }},
  };

  Clock::SetFixed(1700000000123);
  // The clock counts milliseconds and the name of the copy uses whole seconds: 1700000000123
  // becomes 1700000000.
  const std::filesystem::path aside = dir_.path() / "prefs.db.damaged-1700000000";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock stands still, so a copy left by the previous case would occupy the expected name
    // and push this one to a numbered name.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(entry);
    c.damage(*this);
    // The bytes must be read before the open, which moves the file away and puts a new one in its
    // place.
    const std::string damagedBytes = ReadBytes(db());
    const bool hadWal = std::filesystem::exists(dir_.path() / "prefs.db-wal");
    const std::string walBytes = hadWal ? ReadBytes(dir_.path() / "prefs.db-wal") : "";

    LogCapture log;
    PrefsStore store;
    EXPECT_TRUE(store.Open(db()));
    // ASSERT stops here on a wrong count, because the next checks index the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(aside.string()), std::string::npos) << log.lines()[0].text;

    ASSERT_TRUE(std::filesystem::exists(aside));
    // Compared whole, not printed: the bytes are binary.
    EXPECT_TRUE(ReadBytes(aside) == damagedBytes);
    if (hadWal) {
      EXPECT_TRUE(ReadBytes(dir_.path() / "prefs.db.damaged-1700000000-wal") == walBytes);
    }

    // The corrupt pages case did save a "key0", so this also shows that nothing is carried over
    // from a damaged file.
    EXPECT_FALSE(store.HasKey("key0"));
    store.SetInt("coins", 42);
    EXPECT_TRUE(store.Save());
    store.Close();
    // Clearing the log leaves only what the reopening says, and a healthy file must say nothing.
    log.clear();
    EXPECT_EQ(OpenStore()->GetInt("coins"), 42);
    EXPECT_TRUE(log.lines().empty());
  }

  // A second damage within the same second keeps the first one's copy.
  std::string firstCopy = ReadBytes(aside);
  // The loop empties the directory before a case and not after it, so the copy of the last case is
  // still there. With the same second on the clock, the new copy has to take the suffix -2.
  dir_.WriteFile("prefs.db", "not a database either");
  std::filesystem::remove(dir_.path() / "prefs.db-wal");
  PrefsStore store;
  EXPECT_TRUE(store.Open(db()));
  EXPECT_TRUE(ReadBytes(aside) == firstCopy);
  EXPECT_EQ(ReadBytes(dir_.path() / "prefs.db.damaged-1700000000-2"), "not a database either");
}

TEST_F(PrefsStoreTest, FailedSaveKeepsChangesAndRetries) {
  auto store = OpenStore();
  store->SetInt("old", 1);
  ASSERT_TRUE(store->Save());

  // Another connection holding the write lock stands in for a locked or full disk.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would take no lock before its
  // first statement, and the save below would go through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  LogCapture log;
  // The wipe is pending together with the new value. Both have to outlive the failed save, and the
  // missing "old" at the end proves that the wipe was retried too.
  store->DeleteAll();
  store->SetInt("coins", 5);
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(store->IsDirty());
  EXPECT_EQ(store->GetInt("coins"), 5);
  EXPECT_FALSE(store->SaveIfDirty());
  // One line for the run of failures, not one per frame.
  EXPECT_EQ(log.count("PlayerPrefs: saving"), 1);
  EXPECT_TRUE(log.contains(LogLevel::Error, "PlayerPrefs: saving"));

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->IsDirty());

  store = OpenStore();
  EXPECT_EQ(store->GetInt("coins"), 5);
  EXPECT_FALSE(store->HasKey("old"));
}

// When opening fails the store still reads and writes in memory. It stays dirty because no save
// can succeed, and it does not create the missing folder.
TEST_F(PrefsStoreTest, StoreWithoutAFileWorksInMemoryAndCannotSave) {
  LogCapture log;
  PrefsStore store;
  EXPECT_FALSE(store.Open(dir_.path() / "no-such-dir" / "prefs.db"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "no-such-dir"));
  store.SetInt("coins", 3);
  EXPECT_EQ(store.GetInt("coins"), 3);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.IsDirty());
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "no-such-dir"));
}

// A store this user may not write is never taken for damage: nothing is
// moved aside or changed, the values are kept when they can be read, one
// line says that nothing will be saved, and the saves that follow fail
// quietly. Run with a plain user's rights, which the file modes stop.
TEST_F(PrefsStoreTest, AStoreThisUserMayNotWriteIsKeptAsItIs) {
  // Root passes over file modes, so the checks need an ordinary user to run as.
  const std::optional<testsupport::PlainUser> user = testsupport::PlainUserForTests();
  if (!user) GTEST_SKIP() << "running as root and the system has no other user to test permissions with";

  struct Case {
    const char* name;
    std::filesystem::perms file;
    // The folder counts separately from the file because SQLite creates its journal files beside
    // the database. In a folder of mode 0555 even the user's own writable file cannot be saved to.
    std::filesystem::perms folder;
    bool fileIsTheUsers;  // else it stays root's (when this test runs as root)
    bool valuesKept;
  };
  using std::filesystem::perms;
  const Case cases[] = {
      {"a file of mode 000", perms::none, perms::owner_all, false, false},
      {"a file left by a run as another user", perms(0444), perms::owner_all, false, true},
      {"a read-only folder", perms(0644), perms(0555), true, true},
  };
  // Mode 0711 lets another user pass through to the case folders without listing this one.
  std::filesystem::permissions(dir_.path(), perms(0711));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = dir_ / c.name;
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "prefs.db";
    {
      PrefsStore store;
      ASSERT_TRUE(store.Open(file));
      store.SetInt("coins", 7);
      ASSERT_TRUE(store.Save());
    }
    // Taken after the block above has destroyed the store, so these are the final bytes to compare
    // with at the end.
    const std::string bytes = ReadBytes(file);
    testsupport::GiveTo(folder, *user);
    if (c.fileIsTheUsers) testsupport::GiveTo(file, *user);
    std::filesystem::permissions(file, c.file);
    std::filesystem::permissions(folder, c.folder);

    // The checks report through the returned text, where an empty string means that all of them
    // held.
    const std::string failed = testsupport::RunAs(*user, [&]() -> std::string {
      LogCapture log;
      PrefsStore store;
      // Open answers false even when the values could be read, since its result tells whether the
      // file can be used for saving.
      if (store.Open(file)) return "opened for writing";
      if (log.lines().size() != 1) return std::to_string(log.lines().size()) + " lines at open";
      const std::string line = log.lines()[0].text;
      if (line.find("nothing will be saved") == std::string::npos) return "said: " + line;
      if (c.valuesKept && store.GetInt("coins") != 7) return "the values were not kept: " + line;
      store.SetInt("coins", 8);
      // Both calls must answer false; SaveIfDirty is reached only after Save has failed.
      if (store.Save() || store.SaveIfDirty()) return "a save answered success";
      if (log.lines().size() != 1) return "the failed saves said more: " + log.lines().back().text;
      return "";
    });
    EXPECT_EQ(failed, "");
    // Gives the owner full rights back, so that the folder can be listed below and its entries
    // removed later.
    std::filesystem::permissions(folder, perms::owner_all);
    EXPECT_TRUE(ReadBytes(file) == bytes) << "the file was changed";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace engine
