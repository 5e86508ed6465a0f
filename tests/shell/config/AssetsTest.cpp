/*
 * Checks the shipped assets folder itself instead of made-up files: that its game configuration is
 * complete and points at the local host, and that its text tables answer the keys listed here. The
 * fixture swaps the engine's search paths for the assets folder, so GameConfig and LangUtil read
 * the real files when they are constructed. Because that reading happens in the constructors, a
 * LogCapture has to exist before the object under test, or the parse messages would be missed. The
 * key check is a plain function, so the same list runs against three ways of choosing a text
 * table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "GameConfig.h"
#include "LangUtil.h"
#include "TestEnv.h"

using testing_support::LogCapture;
using testing_support::sourceDir;

namespace {

// The shipped assets folder as the only search path.
class ShippedAssets : public ::testing::Test {
protected:
    // The engine's FileUtils is one shared instance, so the old paths are saved before they are
    // replaced. In the other order m_previous would hold the assets path and TearDown would
    // restore nothing.
    void SetUp() override {
        m_previous = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({sourceDir() + "assets/"});
    }
    void TearDown() override { engine::FileUtils::getInstance().setSearchPaths(m_previous); }

private:
    // Search paths that were in force before the test; filled in SetUp and given back in TearDown.
    std::vector<std::string> m_previous;
};

TEST_F(ShippedAssets, GameConfigIsCompleteAndLocal) {
    LogCapture log;
    GameConfig config;
    EXPECT_FALSE(log.contains("xml parse failed"));
    // An absent attribute reads as -1 and text that is no number as 0, so asking for more than 0
    // rejects both for the id and for the version below.
    EXPECT_GT(config.getGameID(), 0);
    EXPECT_GT(config.m_confVersion, 0);
    EXPECT_FALSE(config.getLevelInfos().empty());
    EXPECT_FALSE(config.m_isDebug);
    EXPECT_EQ(config.m_debugIp, "127.0.0.1");
    for (const char* key :
         {"loginurl", "serverurl", "updateurl", "modifyurl", "gameconfigurl", "exchangeurl",
          "noticeurl", "moregameurl", "recommondurl", "activeconfurl", "switchurl", "webitemurl",
          "cheapitemurl", "gamehelpurl", "gameresurl"}) {
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a prefix test. A key without an address gives an empty string, rfind answers npos, and
        // the failure message names the key.
        EXPECT_EQ(config.getWebUrl(key).rfind("http://127.0.0.1", 0), 0u) << key;
    }
}

// Every key the screens use, with the placeholders its callers fill.
void expectEveryKeyTheScreensUse(LangUtil& lang) {
    const char* keys[] = {
        "NETWORK_ERROR",
        "OTHER_PLACE_LOGIN",
        "STR_LOBBY_QUIT_GAME",
        "STR_LOBBY_COIN_TOO_MUCH",
        "STR_NOTICE_UNOPEN",
        "STR_TABLE_UNOPEN",
        "KICKED_REASON_6",
        "PAY_REASON_2",
        "PAY_REASON_3",
        "STR_CHAT_TIP",
        "STR_CHAT_SENSITIVE",
        "STR_CHAT_FACE",
        "SENSITIVE_WORD_1",
        "SENSITIVE_WORD_2",
        "NICKNAME_ERROR",
        "NICKNAME_ERROR3",
        "NICKNAME_ERROR4",
        "NICKNAME_ERROR5",
        "NICKNAME_ERROR6",
        "CHANGE_TABLE",
        "STR_CAN_NOT_CHANGE_TABLE",
        "STR_ALERT_LEAVE",
        "STR_CAN_NOT_LOSS",
        "STR_CAN_NOT_PEACE_1",
        "STR_CAN_NOT_PEACE_2",
        "STR_CAN_NOT_PEACE_3",
        "STR_GAME_RESULT_PEACE",
        "STR_GAME_RESULT_WIN",
        "STR_GAME_COLOR_RED",
        "STR_GAME_COLOR_BLUE",
        "STR_GAME_RESULT_REASON_1",
        "STR_PLAY_CURR_FILE_ERROR",
        "STR_PLAYBACK_PLAY_END",
        "STR_PLAY_BACK_CLEAR",
        "STR_PLACEMENT_NOT_FINISHED",
        "STR_PLACEMENT_SYSTEM",
        "STR_PLACEMENT_ERROR_JUNQI",
        "STR_PLACEMENT_ERROR_DILEI",
        "STR_PLACEMENT_ERROR_ZHADAN",
        "STR_PLACEMENT_SAVE_SUCCESS",
        "STR_PLACEMENT_SAVE_FAILE",
        "STR_PLACEMENT_SET_SUCCESS",
        "STR_PLACEMENT_SET_FAILE",
        "STR_SETPLACEMENT_CHANGE_TEPS",
        "PLACEMENT_ERROR_TIPS",
        "PLACEMENT_NAME_ERROR",
        "PLACEMENT_NAME_LIKE_SYSTEM",
        "PLACEMENT_NUM_BIG",
        "PLACEMENT_CANNOT_DELETE",
        "PLACEMENT_USER_ERROR",
        "STR_DAY_7DAYUP",
        "STR_CHAT_SHORT_1",
        "STR_CHAT_SHORT_8",
    };
    // A missing key and a key with empty text both come back as "", so a listed key must have some
    // text to pass.
    for (const char* key : keys) EXPECT_NE(lang.getStr(key), "") << key;
    // The forbidden-word list ends at the first missing number.
    EXPECT_EQ(lang.getStr("SENSITIVE_WORD_3"), "");

    // Keys filled with numbers carry their placeholders.
    struct Filled {
        // Key to look up. The colon in the first row below belongs to the key.
        const char* key;
        // Highest placeholder number the text holds, counting from {1}.
        int placeholders;
    };
    for (const Filled& f : std::vector<Filled>{{"STR_ERROR_CODE:", 1},
                                               {"STR_LOBBY_SHOP_ITEM", 1},
                                               {"STR_PAY_INFO", 2},
                                               {"STR_VIP_PAY_INFO", 1},
                                               {"STR_PAY_GOOD_POKER", 2},
                                               {"STR_PAY_FIRST_OUT", 2},
                                               {"STR_PROMOTIONS_PAY_INFO", 3},
                                               {"STR_GAME_RESULT_YXD", 1},
                                               {"STR_PLACE_RECORD", 1},
                                               {"STR_DAY_TIPS", 1},
                                               {"STR_CONTINUES_COINS", 1}}) {
        std::string text = lang.getStr(f.key);
        // Checks both ways: for a row with 2, the text must hold {1} and {2} and must not hold
        // {3}. A text that gains or loses a placeholder therefore fails here, before a caller
        // passes the wrong number of arguments.
        for (int n = 1; n <= 3; ++n) {
            bool has = text.find("{" + std::to_string(n) + "}") != std::string::npos;
            EXPECT_EQ(has, n <= f.placeholders) << f.key << " {" << n << "}";
        }
    }
    // The whole sentence is compared: 301 goes through %d into {1}, and nothing else in the text
    // may change.
    EXPECT_EQ(lang.getStr("STR_ERROR_CODE:", "%d", 301), "Login failed, error code 301.");
    EXPECT_EQ(lang.getStr("STR_REASON_FONT").rfind("<font ", 0), 0u);
}

// The table start-up reads ("tips.xml", at the root of the assets), that of
// the language "default", and that of a language without a table of its own
// (the host's language here), which falls back to "default".
TEST_F(ShippedAssets, TextTableHoldsEveryKeyTheScreensUse) {
    // One way of choosing a text table. The object is built through a function so that
    // construction, and the log lines it writes, happen inside the loop while that row's
    // LogCapture is alive.
    struct Table {
        const char* what;
        std::function<std::unique_ptr<LangUtil>()> make;
        const char* file;
    };
    const std::vector<Table> tables = {
        {"start-up", [] { return std::make_unique<LangUtil>(); }, "tips.xml"},
        {"default", [] { return std::make_unique<LangUtil>("default"); }, "i18n/default/tips.xml"},
        {"zh_CN", [] { return std::make_unique<LangUtil>("zh_CN"); }, "i18n/default/tips.xml"},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.what);
        LogCapture log;
        std::unique_ptr<LangUtil> lang = table.make();
        // The path follows directly after "parse file: ", so the start-up row is not satisfied by
        // a log line for i18n/default/tips.xml.
        EXPECT_TRUE(log.contains(std::string("parse file: ") + table.file));
        EXPECT_FALSE(log.contains("parse tips xml error"));
        EXPECT_FALSE(log.contains("xml parse failed"));
        expectEveryKeyTheScreensUse(*lang);
    }
}

}  // namespace
