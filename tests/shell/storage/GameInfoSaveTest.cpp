/*
 * Exercises the settings store through its singleton, with every test working on a store file in
 * its own temporary directory. The fixture points the process-wide writable path at that
 * directory, and reopen() moves the path away and back so that later reads come from disk and not
 * from memory. Some tests also look beneath the wrapper, at engine::UserDefault or at the file
 * text, to pin down key names and what has been written.
 */
#include "GameInfoSave.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "TestEnv.h"
#include "UserDefault.h"

using engine::FileUtils;
using testing_support::LogCapture;
using testing_support::ScopedWritablePath;
using testing_support::TempDir;

namespace {

GameInfoSave& save() {
    return *GameInfoSave::instance();
}

// The store reads its file again whenever the writable path changes: pointing
// it elsewhere and back is how a test closes and reopens it.
void reopen(const TempDir& dir) {
    {
        ScopedWritablePath elsewhere;
        // The result is dropped; the call is there so that the store is used once while the path
        // points elsewhere.
        save().getGameShock();
    }
    // Runs after the inner scope has closed, so the test's own directory is the last path set,
    // whatever the guard did on leaving.
    FileUtils::getInstance().setWritablePath(dir.path());
}

class GameInfoSaveTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance().setWritablePath(dir.path()); }
    // The directory is a member and is destroyed after TearDown(), so the path stops pointing at
    // it while it still exists.
    void TearDown() override { FileUtils::getInstance().setWritablePath(""); }
    TempDir dir;
};

TEST_F(GameInfoSaveTest, FreshStoreAnswersDefaults) {
    EXPECT_TRUE(save().getGameShock());
    EXPECT_FALSE(save().getGameElec());
    EXPECT_TRUE(save().getVoice());
    EXPECT_TRUE(save().getPlatMusic());
    EXPECT_TRUE(save().isMan(42));
    EXPECT_EQ(save().getHeadIndex(42), 0);
    EXPECT_EQ(save().getHeadurl(42), "");
    EXPECT_EQ(save().getNickName(42), "");
    EXPECT_EQ(save().getIntegerForKey("game_scene_id", 0), 0);
    // A fallback of -1 shows that a missing key yields the caller's default and not a fixed zero.
    EXPECT_EQ(save().getFloatForKey("game_silder_vol", -1), -1.0f);
    EXPECT_EQ(save().getStringForKey("user_placement_struct", ""), "");
}

// The id follows the prefix with no separator and keeps its sign: "headindex" and -3 give
// "headindex-3".
TEST_F(GameInfoSaveTest, PerUserKeysAreThePrefixAndTheDecimalId) {
    save().setMan(42, false);
    EXPECT_FALSE(save().isMan(42));
    EXPECT_TRUE(save().isMan(43));

    save().setNickName(7, "Seven");
    save().setHeadIndex(-3, 11);
    save().setHeadurl(1234, "http://127.0.0.1/h.png");
    auto& store = engine::UserDefault::getInstance();
    EXPECT_EQ(store.getStringForKey("nick7", ""), "Seven");
    EXPECT_EQ(store.getIntegerForKey("headindex-3", 0), 11);
    EXPECT_EQ(store.getStringForKey("Headurl1234", ""), "http://127.0.0.1/h.png");
    // The fallback is true, the opposite of what was stored, so a missing key would fail here.
    EXPECT_FALSE(store.getBoolForKey("gender42", true));
    EXPECT_EQ(save().getNickName(7), "Seven");
    // "nick7" is a prefix of "nick70", so this holds only if keys are matched whole.
    EXPECT_EQ(save().getNickName(70), "");
}

TEST_F(GameInfoSaveTest, EverySetIsOnDiskAtOnce) {
    // Each row sets one value; the file must hold it before anything else runs.
    struct Row {
        const char* key;
        std::function<void()> set;
        std::function<bool()> storedAfterReopen;
    };
    // Each row stores something other than the default or fallback it is read with, so a lost
    // value cannot pass. The 1.0 / 3 row needs the double written with enough digits to read back
    // exactly equal.
    const std::vector<Row> rows = {
        {"game_shock", [] { save().setGameShock(false); }, [] { return !save().getGameShock(); }},
        {"game_elec", [] { save().setGameElec(true); }, [] { return save().getGameElec(); }},
        {"game_voice", [] { save().setVoice(false); }, [] { return !save().getVoice(); }},
        {"plat_music", [] { save().setPlatMusic(false); }, [] { return !save().getPlatMusic(); }},
        {"game_scene_id", [] { save().setIntegerForKey("game_scene_id", 5); },
         [] { return save().getIntegerForKey("game_scene_id", 0) == 5; }},
        {"b", [] { save().setBoolForKey("b", true); },
         [] { return save().getBoolForKey("b", false); }},
        {"game_silder_vol", [] { save().setFloatForKey("game_silder_vol", 0.25f); },
         [] { return save().getFloatForKey("game_silder_vol", -1) == 0.25f; }},
        {"d", [] { save().setDoubleForKey("d", 1.0 / 3); },
         [] { return save().getDoubleForKey("d", 0) == 1.0 / 3; }},
        {"user_placement_name", [] { save().setStringForKey("user_placement_name", "a | b | "); },
         [] { return save().getStringForKey("user_placement_name", "") == "a | b | "; }},
        {"Headurl9", [] { save().setHeadurl(9, "u"); }, [] { return save().getHeadurl(9) == "u"; }},
        {"headindex9", [] { save().setHeadIndex(9, 3); },
         [] { return save().getHeadIndex(9) == 3; }},
        {"gender9", [] { save().setMan(9, false); }, [] { return !save().isMan(9); }},
        {"nick9", [] { save().setNickName(9, "n"); }, [] { return save().getNickName(9) == "n"; }},
    };
    const std::string file = engine::UserDefault::filePath();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        row.set();
        std::string text;
        ASSERT_TRUE(FileUtils::getInstance().getContents(file, &text));
        // The quotes keep a short key such as "d" from matching inside a longer one. Only the key
        // is looked for here; the value is checked after the reopen.
        EXPECT_NE(text.find(std::string("\"") + row.key + "\""), std::string::npos);
        reopen(dir);
        EXPECT_TRUE(row.storedAfterReopen());
    }
}

TEST_F(GameInfoSaveTest, CrashBeforeTheRenameLeavesThePreviousStore) {
    save().setNickName(7, "before");
    save().setIntegerForKey("game_scene_id", 3);
    // A crash after the temporary file was written, before it replaced the
    // store: a half-written temporary file lies beside the store.
    const std::string file = engine::UserDefault::filePath();
    dir.write("UserDefault.json.tmp", "{\"nick7\":\"aft");
    reopen(dir);
    EXPECT_EQ(save().getNickName(7), "before");
    EXPECT_EQ(save().getIntegerForKey("game_scene_id", 0), 3);
    // And the next write goes through.
    save().setNickName(7, "after");
    // Without this reopen the last check could be met from memory alone.
    reopen(dir);
    EXPECT_EQ(save().getNickName(7), "after");
}

TEST_F(GameInfoSaveTest, DamagedStoreFileGivesDefaults) {
    // Stores the opposite of the default, so the true read at the end can come neither from memory
    // nor from this write.
    save().setGameShock(false);
    dir.write("UserDefault.json", "{\"game_shock\": fal");
    // Capturing starts before the reopen, so that a message logged while the file is read is not
    // missed.
    LogCapture log;
    reopen(dir);
    EXPECT_TRUE(save().getGameShock());
    EXPECT_TRUE(log.contains("damaged"));
}

TEST_F(GameInfoSaveTest, PlatMusicLogsItsValue) {
    LogCapture log;
    save().setPlatMusic(false);
    EXPECT_FALSE(save().getPlatMusic());
    EXPECT_TRUE(log.contains("set plat music :0"));
    EXPECT_TRUE(log.contains("get plat music :0"));
}

}  // namespace
