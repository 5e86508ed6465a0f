/*
 * Tests what the bridge asks of its host and what it makes of the replies. An in-process host
 * gives a set answer for each action id and logs the actions it receives, which the tests compare
 * with the expected ones. Anything delivered later, such as a login result or a profile change,
 * appears only after the fixture has run frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameInfoSave.h"
#include "HostActions.h"
#include "IPlat.h"
#include "PlatFixture.h"

namespace {

using testing_support::LogCapture;

class HostActionsTest : public PlatFixture {};

// What an operation of the bridge sends to the host and makes of the answer.
TEST_F(HostActionsTest, OperationsSendTheirActionAndReadTheAnswer) {
    struct Case {
        const char* name;
        int id;
        std::string answer;  // what the host answers to id
        std::function<std::string(GamePlatAndroid&)> run;
        std::string result;
        // Entries have the form id:argument, or just the id when the argument is empty.
        std::vector<std::string> sent;
    };
    auto gameType = [](GamePlatAndroid& p) { return std::to_string(p.getGameType()); };
    auto drawer = [](GamePlatAndroid& p) { return std::string(p.isDrawerLocked() ? "locked" : "open"); };
    // The odd answers fix the defaults. Only "1" gives game type 1, so "2" and an empty answer
    // both read as 0. Only an exact "0" locks the drawer, so "00" leaves it open. Showing tips
    // sends nothing to the host.
    const std::vector<Case> cases = {
        {"game type 1", 25, "1", gameType, "1", {"25"}},
        {"game type 0", 25, "0", gameType, "0", {"25"}},
        {"game type 2", 25, "2", gameType, "0", {"25"}},
        {"game type none", 25, "", gameType, "0", {"25"}},
        {"drawer 0", 49, "0", drawer, "locked", {"49"}},
        {"drawer 1", 49, "1", drawer, "open", {"49"}},
        {"drawer none", 49, "", drawer, "open", {"49"}},
        {"drawer other", 49, "00", drawer, "open", {"49"}},
        {"any action", 9, "2.0.1", [](GamePlatAndroid& p) { return p.doAction(9, ""); }, "2.0.1", {"9"}},
        {"unknown action", 777, "", [](GamePlatAndroid& p) { return p.doAction(777, "x"); }, "", {"777:x"}},
        {"exit true", 6, "ignored", [](GamePlatAndroid& p) { p.exitGame(true); return std::string(); }, "", {"6:1"}},
        {"exit false", 6, "ignored", [](GamePlatAndroid& p) { p.exitGame(false); return std::string(); }, "", {"6:0"}},
        {"tips", 4, "", [](GamePlatAndroid& p) { p.diplayTips("t"); return std::string(); }, "", {}},
        {"friends", 60, "", [](GamePlatAndroid& p) { p.queryGameFriendsInfo(); return std::string(); }, "", {"60"}},
        {"orders", 42, "", [](GamePlatAndroid& p) { p.payByOrders("o1;o2"); return std::string(); }, "", {"42:o1;o2"}},
        {"cancel orders", 48, "", [](GamePlatAndroid& p) { p.canclePayByOrders("o1"); return std::string(); }, "", {"48:o1"}},
        {"report", 41, "", [](GamePlatAndroid& p) { p.dataReport("http://r/x", "a,b"); return std::string(); }, "", {"41:http://r/x?bills=a,b"}},
        {"leave video", 1005, "", [](GamePlatAndroid& p) { p.logoutViedo(); return std::string(); }, "", {"1005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bridge and host are shared by all the cases, so the log must be emptied or it would
        // still hold earlier actions.
        host.clearCalls();
        host.setAnswer(c.id, c.answer);
        EXPECT_EQ(c.run(*plat), c.result);
        EXPECT_EQ(host.actionLog(), c.sent);
    }
}

// Both calls reach the host, but only doAction writes the log line, so exitGame must not be routed
// through it.
TEST_F(HostActionsTest, DoActionLogsItsIdButExitGameDoesNot) {
    LogCapture log;
    plat->doAction(32, "pushed");
    plat->exitGame(false);
    EXPECT_TRUE(log.contains("do action actionid:32"));
    EXPECT_FALSE(log.contains("do action actionid:6"));
}

TEST_F(HostActionsTest, VersionsAndPaySceneStartAsDefaults) {
    EXPECT_EQ(plat->getGameVersion(), 0);
    EXPECT_EQ(plat->getMinSDKVersion(), 0);
    EXPECT_EQ(plat->getPaySceneType(), 100000);
    plat->setGameVersion(40);
    plat->setMinSDKVersion(107120);
    EXPECT_EQ(plat->getGameVersion(), 40);
    EXPECT_EQ(plat->getMinSDKVersion(), 107120);
}

TEST_F(HostActionsTest, InitAsksTheDeviceDetailsInOrderAndStoresTheMusicSetting) {
    HostConfig config;
    config.deviceId = "imei-1";
    config.channel = "c1";
    config.language = "en";
    config.network = "4g";
    config.carrier = "46";
    config.musicOff = true;
    host.setConfig(config);
    plat->setGameVersion(12);
    plat->init(33002, "http://127.0.0.1:1/login");
    // The comparison includes the order, so moving a query within init breaks this test. Music is
    // asked for last, as action 18.
    EXPECT_EQ(host.actionLog(), (std::vector<std::string>{"10", "11", "36", "37", "38", "18"}));
    EXPECT_FALSE(GameInfoSave::instance()->getPlatMusic());

    host.setAnswer(18, "0");
    // A carrier that is not a number must not keep init from storing the music setting, which is
    // asked for afterwards.
    host.setAnswer(38, "not a number");
    plat->init(33002, "http://127.0.0.1:1/login");
    EXPECT_TRUE(GameInfoSave::instance()->getPlatMusic());

    // The details travel with the next host login.
    host.setAnswer(38, "46");
    // Run again so that the valid carrier replaces the unreadable one before the login uses it.
    plat->init(33002, "http://127.0.0.1:1/login");
    plat->login(true);
    frames();
    // Stops the test unless exactly one login event arrived, since the next line reads the first
    // record.
    ASSERT_EQ(events.ids(), std::vector<int>{301});
    const PlatUserInfo& user = events.events[0].user;
    EXPECT_EQ(user.imei, "imei-1");
    EXPECT_EQ(user.channel, "c1");
    EXPECT_EQ(user.lang, "en");
    EXPECT_EQ(user.network, "4g");
    EXPECT_EQ(user.carrier, 46);
    EXPECT_EQ(user.ver, "12");
}

TEST_F(HostActionsTest, PlatUserInfoAsksTheHostOnlyForGameType1) {
    host.setAnswer(25, "0");
    // For other game types a user object still comes back, with id -1, and action 27 is not sent.
    PlatUserInfo* user = plat->getPlatUserInfo();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userId, -1);
    EXPECT_EQ(host.actionLog(), std::vector<std::string>{"25"});

    host.clearCalls();
    host.setAnswer(25, "1");
    user = plat->getPlatUserInfo();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userId, 10001);
    EXPECT_EQ(user->nickName, "Player");
    EXPECT_EQ(host.actionLog(), (std::vector<std::string>{"25", "27"}));

    // Action 25 still answers "1", so the host is asked for the user, and a reply that cannot be
    // parsed gives null.
    host.setAnswer(27, "not json");
    EXPECT_EQ(plat->getPlatUserInfo(), nullptr);
}

struct RecordingSink : IGamePlatEvent {
    std::vector<UserChangeInfo> changes;
    void reqChangeUserInfo(UserChangeInfo change) override { changes.push_back(change); }
};

// Registering a second sink replaces the first. onEventBack only queues the change, and the next
// frame delivers it.
TEST_F(HostActionsTest, ProfileChangesGoToTheLastRegisteredSinkOnTheMainThread) {
    RecordingSink first, second;
    plat->registGamePlatEvent(&first);
    plat->registGamePlatEvent(&second);
    std::string token = "token-1";
    EXPECT_EQ(plat->onEventBack(109, token), "");
    EXPECT_TRUE(second.changes.empty());  // not on the host's thread
    frame();
    ASSERT_EQ(second.changes.size(), 1u);
    EXPECT_TRUE(first.changes.empty());
    EXPECT_EQ(second.changes[0].DeviceToken, "token-1");
    EXPECT_EQ(second.changes[0].Sex, 0);  // the gender of the user before any login
    EXPECT_TRUE(second.changes[0].NickName.empty());
    // Profile changes go to the sink alone, not to the event listeners.
    EXPECT_TRUE(events.events.empty());

    // With no sink registered, the same event is dropped and the count stays at one.
    plat->unregistGamePlatEvent();
    plat->onEventBack(109, token);
    frames();
    EXPECT_EQ(second.changes.size(), 1u);
}

TEST_F(HostActionsTest, ConstructionAndDestructionSetTheCallbackTarget) {
    EXPECT_TRUE(g_pIPlat::isSet());
    // Done by hand because the fixture's destructor skips this step once plat has been reset.
    plat->removeListener(&events);
    plat.reset();
    EXPECT_FALSE(g_pIPlat::isSet());
}

}  // namespace
