#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameInfoSave.h"
#include "HostCallbacks.h"
#include "PlatFixture.h"

namespace {

using testing_support::LogCapture;

class HostEventsTest : public PlatFixture {
protected:
    // One host event through the entry path, then the frames to fire it.
    std::string event(int code, const std::string& text) {
        std::string answer = HostCallbacks::event(code, &text);
        frames(3);
        return answer;
    }
};

TEST_F(HostEventsTest, EachCodeAnswersAndQueuesItsEvent) {
    struct Case {
        int code;
        std::string text;
        std::string answer;
        std::vector<int> fired;
    };
    plat->setGameVersion(88);
    plat->setMinSDKVersion(107120);
    const std::vector<Case> cases = {
        {1, "", "88", {}},
        {2, "", "107120", {}},
        {102, R"({"subtype":0,"url":"http://a"})", "", {305}},
        {102, R"({"subtype":1,"sceneid":7})", "", {306}},
        {102, R"({"subtype":2})", "", {}},
        {102, "not json", "", {}},
        {103, "web data", "", {2103}},
        {104, "", "", {2104}},
        {105, R"({"order":"o","desc":"d","goodsid":5,"htmlMsg":"<b>"})", "", {2105}},
        {105, "not json", "", {}},
        {108, R"({"data":"http://head"})", "", {2107}},
        {108, "not json", "", {2107}},
        {110, R"({"position":12})", "", {2108}},
        {110, "not json", "", {2108}},
        {115, "host text", "", {2106}},
        {116, R"({"platCoin":2.5})", "", {2109}},
        {116, "not json", "", {}},
        {120, R"({"flag":0,"persons":[]})", "", {2120}},
        {120, "not json", "", {}},
        {121, R"({"platform":1,"flag":2,"extInfo":"e","desc":"d"})", "", {2121}},
        {121, "not json", "", {}},
        {1001, R"({"thirdId":1,"position":2,"state":3})", "", {3001}},
        {1002, "", "", {3002}},
        {1003, "", "", {3003}},
        {1004, R"([{"thirdId":1},{"state":4}])", "", {3004}},
        {1004, "not json", "", {3004}},
        {1005, R"({"position":9})", "", {3005}},
        {1005, "not json", "", {3005}},
        {5, "anything", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.text);
        events.events.clear();
        EXPECT_EQ(event(c.code, c.text), c.answer);
        EXPECT_EQ(events.ids(), c.fired);
    }
}

TEST_F(HostEventsTest, EventDataCarriesWhatTheHostSent) {
    event(102, R"({"subtype":0,"url":"http://a"})");
    event(102, R"({"subtype":1,"sceneid":7})");
    event(103, "web data");
    event(105, R"({"order":"o","desc":"d","goodsid":5,"htmlMsg":"<b>"})");
    event(110, R"({"position":12})");
    event(110, "not json");
    event(121, R"({"platform":1,"flag":2,"extInfo":"e","desc":"d"})");
    event(1001, R"({"thirdId":1,"position":2,"state":3})");
    event(1004, R"([{"thirdId":1},{"state":4},7])");
    event(1005, R"({"position":9})");
    event(116, R"({"platCoin":2.5})");
    const auto& e = events.events;
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[0].text, "http://a");
    EXPECT_EQ(e[1].number, 7);
    EXPECT_EQ(e[2].text, "web data");
    EXPECT_EQ(e[3].order.order, "o");
    EXPECT_EQ(e[3].order.desc, "d");
    EXPECT_EQ(e[3].order.goodsid, 5);
    EXPECT_EQ(e[3].order.htmlMsg, "<b>");
    EXPECT_EQ(e[4].text, "12");
    EXPECT_EQ(e[5].text, "");
    EXPECT_TRUE(e[5].hasData);
    EXPECT_EQ(e[6].notice.platform, 1);
    EXPECT_EQ(e[6].notice.flag, 2);
    EXPECT_EQ(e[6].notice.extInfo, "e");
    ASSERT_EQ(e[7].videos.size(), 1u);
    EXPECT_EQ(e[7].videos[0].thirdId, 1);
    EXPECT_EQ(e[7].videos[0].position, 2);
    EXPECT_EQ(e[7].videos[0].state, 3);
    ASSERT_EQ(e[8].videos.size(), 3u);
    EXPECT_EQ(e[8].videos[0].thirdId, 1);
    EXPECT_EQ(e[8].videos[1].state, 4);
    EXPECT_EQ(e[8].videos[2].state, 0);
    EXPECT_EQ(e[9].number, 9);
    EXPECT_EQ(e[10].text, "");
    EXPECT_FLOAT_EQ(plat->getPlatUserInfo()->platCoin, 2.5f);
    for (const auto& each : e) EXPECT_EQ(each.arg, 0);
}

TEST_F(HostEventsTest, FriendsAreReadOnlyForFlag0) {
    event(120, R"({"flag":0,"persons":[{"isFriend":true,"distance":3,"nickName":"n",)"
               R"("timestamp":1700000000,"openId":"x","gender":"F"},"not an object",)"
               R"({"timestamp":1e300},{"timestamp":18446744073709551615},{"timestamp":2.9}]})");
    event(120, R"({"flag":2,"persons":[{"nickName":"n"}]})");
    ASSERT_EQ(events.events.size(), 2u);
    const FriendQueryResult& found = events.events[0].friends;
    ASSERT_EQ(found.persons.size(), 5u);
    EXPECT_EQ(found.persons[2].timestamp.size(), 301u);
    EXPECT_EQ(found.persons[3].timestamp, "18446744073709551615");
    EXPECT_EQ(found.persons[4].timestamp, "2");
    EXPECT_TRUE(found.persons[0].isFriend);
    EXPECT_EQ(found.persons[0].distance, 3);
    EXPECT_EQ(found.persons[0].nickName, "n");
    EXPECT_EQ(found.persons[0].timestamp, "1700000000");
    EXPECT_EQ(found.persons[0].openId, "x");
    EXPECT_EQ(found.persons[1].nickName, "");
    EXPECT_EQ(events.events[1].friends.flag, 2);
    EXPECT_TRUE(events.events[1].friends.persons.empty());
}

TEST_F(HostEventsTest, WrongTypesReadAsMissing) {
    event(105, R"({"order":5,"desc":["d"],"goodsid":"5","htmlMsg":null})");
    event(1001, R"({"thirdId":"1","position":true,"state":1e300})");
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].order.order, "");
    EXPECT_EQ(events.events[0].order.goodsid, 0);
    EXPECT_EQ(events.events[1].videos[0].thirdId, 0);
    EXPECT_EQ(events.events[1].videos[0].position, 0);
    EXPECT_EQ(events.events[1].videos[0].state, 2147483647);
}

TEST_F(HostEventsTest, TwoEventsOfOneFrameFireInTwoFramesInOrder) {
    std::string a = "first", b = "second";
    HostCallbacks::event(103, &a);
    HostCallbacks::event(115, &b);
    frame();
    ASSERT_EQ(events.ids(), std::vector<int>{2103});
    frame();
    EXPECT_EQ(events.ids(), (std::vector<int>{2103, 2106}));
    EXPECT_EQ(events.events[1].text, "second");
    frame();
    EXPECT_EQ(events.events.size(), 2u);
}

// A listener that calls back into the bridge during the firing.
struct Reentrant : IGameEvent {
    GamePlatAndroid* plat;
    int seen = 0;
    void onGameEvent(int, int, void*) override {
        ++seen;
        std::string text = "again";
        if (seen == 1) HostCallbacks::event(103, &text);
        plat->onGamePlatUpdate();  // the queue is not locked while an event fires
    }
};

TEST_F(HostEventsTest, ListenersMayCallTheBridgeWhileAnEventFires) {
    Reentrant listener;
    listener.plat = plat.get();
    plat->addListener(&listener);
    std::string text = "first";
    HostCallbacks::event(103, &text);
    frame();
    EXPECT_EQ(listener.seen, 2);
    plat->removeListener(&listener);
}

TEST_F(HostEventsTest, LoginAnswerFillsTheUserAndStoresTheHeadAddress) {
    LogCapture log;
    std::string answer =
        R"({"userId":"42","key":"secret-key","time":1200.9,"gender":"F","accountName":"acc",)"
        R"("nickName":"Nick","icon":"3","iconUrl":"http://icon","unauditedIconUrl":"http://new",)"
        R"("deviceToken":"dt","platCoin":"12.5","thirdIntExtra":4,"platType":2,"platId":"p"})";
    HostCallbacks::loginBack(1, &answer);
    EXPECT_EQ(GameInfoSave::instance()->getHeadurl(42), "");  // written on the main thread
    frame();
    ASSERT_EQ(events.ids(), std::vector<int>{301});
    const PlatUserInfo& u = events.events[0].user;
    EXPECT_TRUE(events.events[0].hasData);
    EXPECT_EQ(u.userId, 42);
    EXPECT_EQ(u.key, "secret-key");
    EXPECT_EQ(u.time, 1200);
    EXPECT_EQ(u.gender, 0);
    EXPECT_EQ(u.accountName, "acc");
    EXPECT_EQ(u.nickName, "Nick");
    EXPECT_EQ(u.icon, 3);
    EXPECT_EQ(u.picUrl, "http://icon");
    EXPECT_EQ(u.UnauditedpicUrl, "http://new");
    EXPECT_EQ(u.deviceToken, "dt");
    EXPECT_FLOAT_EQ(u.platCoin, 12.5f);
    EXPECT_EQ(u.thirdIntExtra, 4);
    EXPECT_EQ(u.platType, 2);
    EXPECT_EQ(u.platId, "p");
    EXPECT_TRUE(u.verified);
    EXPECT_EQ(GameInfoSave::instance()->getHeadurl(42), "http://new");
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("secret-key"), std::string::npos) << line;
}

TEST_F(HostEventsTest, LoginAnswerEdgeCases) {
    struct Case {
        std::string json;
        int gender;
        int userId;
        std::string head;
    };
    const std::vector<Case> cases = {
        {R"({"userId":"5","gender":"M","iconUrl":"http://a","unauditedIconUrl":""})", 1, 5, "http://a"},
        {R"({"userId":"6","gender":"","iconUrl":"http://a"})", 1, 6, "http://a"},
        {R"({"userId":"7","iconUrl":"http://a","unauditedIconUrl":"http://b"})", 1, 7, "http://b"},
        {R"({"userId":8,"gender":"F"})", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        events.events.clear();
        HostCallbacks::loginBack(1, &c.json);
        frame();
        ASSERT_EQ(events.ids(), std::vector<int>{301});
        EXPECT_EQ(events.events[0].user.gender, c.gender);
        EXPECT_EQ(events.events[0].user.userId, c.userId);
        EXPECT_EQ(GameInfoSave::instance()->getHeadurl(c.userId), c.head);
    }
}

TEST_F(HostEventsTest, UnparsedLoginGivesNullAndKeepsTheUser) {
    std::string good = R"({"userId":"9","nickName":"kept"})";
    std::string bad = "{not json";
    HostCallbacks::loginBack(1, &good);
    HostCallbacks::loginBack(1, &bad);
    frames(3);
    ASSERT_EQ(events.ids(), (std::vector<int>{301, 301}));
    EXPECT_FALSE(events.events[1].hasData);
    host.setAnswer(25, "0");
    EXPECT_EQ(plat->getPlatUserInfo()->nickName, "kept");
}

TEST_F(HostEventsTest, FailedLoginAndVerifyResults) {
    std::string refused = "no account";
    HostCallbacks::loginBack(0, &refused);
    PlatUserInfo verified;
    verified.userId = 77;
    plat->onVerifyBack(301, &verified);
    plat->onVerifyBack(301, nullptr);
    frames(4);
    ASSERT_EQ(events.ids(), (std::vector<int>{302, 301, 301}));
    EXPECT_EQ(events.events[0].text, "no account");
    EXPECT_EQ(events.events[1].user.userId, 77);
    EXPECT_FALSE(events.events[2].hasData);
    host.setAnswer(25, "0");
    EXPECT_EQ(plat->getPlatUserInfo()->userId, 77);
}

TEST_F(HostEventsTest, HeadAddressChangeStoresTheUnauditedAddress) {
    std::string login = R"({"userId":"3","iconUrl":"http://old"})";
    HostCallbacks::loginBack(1, &login);
    event(108, R"({"data":"http://changed"})");
    EXPECT_EQ(GameInfoSave::instance()->getHeadurl(3), "http://changed");
    event(108, R"({"data":7})");  // a wrong type reads as empty
    EXPECT_EQ(GameInfoSave::instance()->getHeadurl(3), "");
}

TEST_F(HostEventsTest, NullTextsAndAMissingBridge) {
    LogCapture log;
    HostCallbacks::loginBack(1, nullptr);
    HostCallbacks::payBack(1, nullptr);
    EXPECT_EQ(HostCallbacks::event(1, nullptr), "");
    frames(3);
    EXPECT_TRUE(events.events.empty());
    EXPECT_TRUE(log.contains("login back the jloginBack is null"));
    EXPECT_TRUE(log.contains("pay back the jloginBack is null"));

    plat->removeListener(&events);
    plat.reset();
    std::string text = R"({"userId":"1"})";
    HostCallbacks::loginBack(1, &text);
    HostCallbacks::payBack(1, &text);
    EXPECT_EQ(HostCallbacks::event(1, &text), "");
    EXPECT_TRUE(log.contains("g_pPlat is null"));
}

TEST_F(HostEventsTest, TheDeviceTokenStaysOutOfTheLog) {
    LogCapture log;
    plat->onEventBack(109, "very-secret-token");
    plat->onEventBack(103, "plain");
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("very-secret-token"), std::string::npos) << line;
    EXPECT_TRUE(log.contains("onEventBack  msg=plain  code =103"));
}

TEST_F(HostEventsTest, QueuedPayloadsAreFreedWithTheBridge) {
    // Every kind left in the queue (a sanitizer build checks each deleter).
    for (const char* json : {R"({"subtype":0,"url":"u"})", R"({"subtype":1,"sceneid":1})"})
        plat->onEventBack(102, json);
    plat->onEventBack(105, R"({"order":"o"})");
    plat->onEventBack(120, R"({"flag":0,"persons":[{}]})");
    plat->onEventBack(1004, "[{}]");
    plat->onEventBack(116, R"({"platCoin":1})");
    plat->onVerifyBack(301, plat->getPlatUserInfo());
    plat->onPayBack(1, R"({"goodsid":"1"})");
    plat->removeListener(&events);
    plat.reset();
}

}  // namespace
