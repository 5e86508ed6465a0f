#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActiveConfig.h"
#include "Clock.h"
#include "CurlSetup.h"
#include "GameInfoSave.h"
#include "ListBounds.h"
#include "ModifyUserInfo.h"
#include "RecommondServer.h"
#include "ReqCheapItemCfg.h"
#include "ReqGameConfig.h"
#include "ReqWebItemCfg.h"
#include "SwitchInfo.h"
#include "TestEnv.h"
#include "WebFixture.h"

namespace {

// 2025-12-29 09:20:00 UTC; the profile change expires 120 s later.
constexpr int64_t kNowMillis = 1767000000000;
const std::string kFreshSwitch =
    "switch -1 highPay=0 scene= coin= single=0 sms=0 hd=0 paytype= btn=";
const std::string kFreshItem =
    "webitem -1 id=-1 coins=-1 name= money=-1.00 desc= html= icon= extra=-1";

// Public, so the table's request lambdas can use it.
class WebServiceTest : public WebFixture {
public:
    using WebFixture::m_server;

    void SetUp() override {
        WebFixture::SetUp();
        engine::setMillisClock([] { return kNowMillis; });
    }
    void TearDown() override {
        for (engine::Ref* object : m_objects) {
            EXPECT_TRUE(completeAll(object));
            object->release();
        }
        engine::setMillisClock(nullptr);
        WebFixture::TearDown();
    }

    // A request object as the game manager sets one up.
    template <class T>
    T* make() {
        T* object = new T();
        object->setWebBase(m_server.url("/svc"), "com.velkora.junqi");
        object->setWebCallBack(&m_web);
        object->setTransferLimits(m_limits);
        m_objects.push_back(object);
        return object;
    }

    // Sends with a fresh object and waits for the answer to be handled.
    using Send = std::function<engine::Ref*(WebServiceTest&)>;
    void sendAndComplete(const Send& send) {
        engine::Ref* object = send(*this);
        ASSERT_TRUE(completeAll(object));
    }

    std::string serverBase() const { return m_server.url(""); }

    std::vector<engine::Ref*> m_objects;
    engine::TransferLimits m_limits;  // for the objects make() sets up
};

// A limit a held answer always passes; the outcome is the same whether the
// request reached the server in time or not.
engine::TransferLimits shortTimeLimit() {
    engine::TransferLimits limits;
    limits.timeLimitMillis = 300;
    return limits;
}

// The request of each service in its usual form.
const WebServiceTest::Send recommond = [](WebServiceTest& t) {
    auto* o = t.make<RecommondServer>();
    o->reqRecommondServer(1001);
    return o;
};
const WebServiceTest::Send gameConfig = [](WebServiceTest& t) {
    auto* o = t.make<ReqGameConfig>();
    o->setWebBase("", "com.velkora.junqi");
    o->reqGameConfig(t.m_server.url("/conf/1001_V3.xml?channelid=ch_01"));
    return o;
};
const WebServiceTest::Send modifyNick = [](WebServiceTest& t) {
    auto* o = t.make<ModifyUserInfo>();
    o->reqModifyUserInfo(7, 1001, "Zhang San", "", "");
    return o;
};
const WebServiceTest::Send modifyAll = [](WebServiceTest& t) {
    auto* o = t.make<ModifyUserInfo>();
    o->reqModifyUserInfo(7, 1001, "Zhang San", "F", "5");
    return o;
};
const WebServiceTest::Send activities = [](WebServiceTest& t) {
    auto* o = t.make<ActiveConfig>();
    o->reqConfig(1001, "ch_01", 5, 7);
    return o;
};
const WebServiceTest::Send switches = [](WebServiceTest& t) {
    auto* o = t.make<SwitchInfo>();
    o->reqSwitchInfo(1001, "ch_01", 3, 4, 7);
    return o;
};
const WebServiceTest::Send webItem = [](WebServiceTest& t) {
    auto* o = t.make<ReqWebItemCfg>();
    o->reqWebItemInfo(200001, "imei=1&ver=2.0", 9);
    return o;
};
const WebServiceTest::Send cheapItems = [](WebServiceTest& t) {
    auto* o = t.make<ReqCheapItemCfg>();
    o->reqCheapItemInfo("imei=1&ver=2.0");
    return o;
};

TEST_F(WebServiceTest, EachServiceAsksForItsAddress) {
    struct Case {
        const char* name;
        Send send;
        std::string target;
    };
    const std::string profile =
        "%7B%22DefineIcon%22%3A%22mirzel%3A%2F%2Fcg%2Fuser%2Fhead%3Fid%3D5%22%2C%22Gender%22%3A%"
        "22F%22%2C%22Icon%22%3A%225%22%2C%22NickName%22%3A%22Zhang%20San%22%7D%0A";
    const std::vector<Case> cases = {
        {"recommended servers", recommond, "/svc?gameId=1001"},
        {"configuration document", gameConfig, "/conf/1001_V3.xml?channelid=ch_01"},
        {"profile change", modifyAll,
         "/svc?userID=7&gameID=1001&expireTime=1767000120&key=5a14e4099caecb645a8f3166fc2b12f3"
         "&modiStr=" + profile},
        {"activities", activities, "/svc?gameId=1001&channel=ch_01&version=5&userId=7"},
        {"activities, channel encoded",
         [](WebServiceTest& t) {
             auto* o = t.make<ActiveConfig>();
             o->reqConfig(1001, "ch 1&x=2", 5, 7);
             return o;
         },
         "/svc?gameId=1001&channel=ch%201%26x%3D2&version=5&userId=7"},
        {"switches", switches,
         "/svc?gameId=1001&channel=ch_01&gameversion=3&apkversion=4&userId=7"},
        {"web item", webItem, "/svc?paySceneId=200001&extra=9&imei=1&ver=2.0"},
        {"web item, host text that would end the query",
         [](WebServiceTest& t) {
             auto* o = t.make<ReqWebItemCfg>();
             o->reqWebItemInfo(200001, "model=P 5#frag&n=%41%zz", 9);
             return o;
         },
         "/svc?paySceneId=200001&extra=9&model=P%205%23frag&n=%41%25zz"},
        {"cheap items", cheapItems, "/svc?imei=1&ver=2.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setAnswer(Shape::Whole, "{}");
        size_t before = targets().size();
        sendAndComplete(c.send);
        ASSERT_EQ(targets().size(), before + 1);
        EXPECT_EQ(targets().back(), c.target);
    }
}

TEST_F(WebServiceTest, LongAddressesAreCutWhereTheServicesCutThem) {
    const std::string channel(300, 'c');
    setAnswer(Shape::Whole, "{}");
    auto* active = make<ActiveConfig>();
    active->reqConfig(1001, channel, 5, 7);
    ASSERT_TRUE(completeAll(active));
    std::string full = m_server.url("/svc") + "?gameId=1001&channel=" + channel;
    EXPECT_EQ(serverBase() + targets().back(), full.substr(0, 254));

    auto* item = make<ReqWebItemCfg>();
    item->setWebBase(m_server.url("/svc/" + std::string(600, 'p')), "k");
    item->reqWebItemInfo(200001, "a=1", 9);
    ASSERT_TRUE(completeAll(item));
    std::string base = m_server.url("/svc/" + std::string(600, 'p'));
    EXPECT_EQ(serverBase() + targets().back(), base.substr(0, 510) + "a=1");
}

TEST_F(WebServiceTest, TheProfileSignatureUsesTheStoredKeyAndStaysOutOfTheLog) {
    GameInfoSave::instance()->setStringForKey(kProfileSignKeySetting, "deploymentkey");
    testing_support::LogCapture log;
    setAnswer(Shape::Whole, "{\"ret\":0}");
    sendAndComplete(modifyNick);
    const std::string signature = "97266d4d488a3f152372f2d8b4183bd8";
    EXPECT_NE(targets().back().find("&key=" + signature + "&"), std::string::npos)
        << targets().back();
    EXPECT_TRUE(log.contains("&key=***&modiStr="));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(signature), std::string::npos);
}

TEST_F(WebServiceTest, ProfileJsonIsCompactSortedAndKeepsUtf8) {
    EXPECT_EQ(ModifyUserInfo::profileJson("Zhang San", "", ""), "{\"NickName\":\"Zhang San\"}\n");
    EXPECT_EQ(ModifyUserInfo::profileJson("\xE5\xBC\xA0", "M", "12"),
              "{\"DefineIcon\":\"mirzel://cg/user/head?id=12\",\"Gender\":\"M\",\"Icon\":\"12\","
              "\"NickName\":\"\xE5\xBC\xA0\"}\n");
    EXPECT_EQ(ModifyUserInfo::profileJson("", "", ""), "{}\n");
}

// Every service, every shape of answer, and the IWeb calls it must end in.
TEST_F(WebServiceTest, EachAnswerEndsInItsCalls) {
    struct Case {
        const char* name;
        Send send;
        Shape shape;
        std::string body;
        std::vector<std::string> calls;
    };
    const std::string servers =
        "{\"ret\":1,\"data\":[{\"senceid\":101,\"serverlist\":[{\"serverid\":1},{\"serverid\":2}]},"
        "{\"senceid\":102,\"serverlist\":[]}]}";
    const std::string activity =
        "[{\"type\":\"3\",\"activename\":\"Spring\",\"activeid\":11,\"activesubid\":2,"
        "\"activelink\":\"http://a/b\",\"servertime\":100,\"starttime\":90,\"endtime\":200,"
        "\"res\":{\"module\":\"spring\",\"version\":4,\"url\":\"http://r/s.zip\"}}]";
    const std::string switchBody =
        "{\"highPay\":true,\"sceneSwitch\":\"3|7\",\"scenePaytype\":\"1|2\",\"coinlevel\":\"\","
        "\"payBtnContent\":\"Buy\",\"openSingle\":true,\"smsConfirm\":false,\"hdopen\":true}";
    const std::string item =
        "{\"ret\":1,\"extra\":\"9\",\"item\":{\"itemId\":\"88\",\"name\":\"Coins\","
        "\"money\":\"6.5\",\"desc\":\"d\",\"htmlMsg\":\"<b>\",\"icon\":\"i.png\",\"coins\":\"6000\"}}";
    const std::vector<Case> cases = {
        {"servers", recommond, Shape::Whole, servers, {"recommond 1 101:1,2;102:;"}},
        {"servers, redirected", recommond, Shape::Redirect, servers, {"recommond 1 101:1,2;102:;"}},
        {"servers, ret 0 with data", recommond, Shape::Whole,
         "{\"ret\":0,\"data\":[{\"senceid\":101,\"serverlist\":[{\"serverid\":1}]}]}",
         {"recommond 0 "}},
        {"servers, members of other types", recommond, Shape::Whole,
         "{\"ret\":1,\"data\":[{\"senceid\":\"101\",\"serverlist\":[{\"serverid\":\"1\"},7,"
         "{\"serverid\":3}]},5]}",
         {"recommond 1 -1:3;-1:;"}},
        {"servers, data not an array", recommond, Shape::Whole, "{\"ret\":1,\"data\":{}}",
         {"recommond 1 "}},
        {"servers, an array at the top", recommond, Shape::Whole, "[1,2]", {"recommond 0 "}},
        {"servers, not JSON", recommond, Shape::Whole, "<html>", {"recommond 0 "}},
        {"servers, cut off", recommond, Shape::CutOff, servers, {"recommond 0 "}},
        {"servers, 404", recommond, Shape::Missing, servers, {"recommond 0 "}},
        {"servers, slow", recommond, Shape::Held, servers, {"recommond 0 "}},

        {"document", gameConfig, Shape::Whole, "<servers/>", {"config <servers/>"}},
        {"document, redirected", gameConfig, Shape::Redirect, "<a/>", {"config <a/>"}},
        {"document, cut off", gameConfig, Shape::CutOff, "<servers/>", {"configfailed"}},
        {"document, 404", gameConfig, Shape::Missing, "<servers/>", {"configfailed"}},
        {"document, slow", gameConfig, Shape::Held, "<servers/>", {"configfailed"}},

        {"nickname accepted", modifyNick, Shape::Whole, "{\"ret\":0,\"msg\":\"ok\"}",
         {"modify 0 Zhang San"}},
        {"everything accepted", modifyAll, Shape::Whole, "{\"ret\":0}",
         {"modify 0 Zhang San", "modify 2 5", "modify 1 F",
          "modify 3 mirzel://cg/user/head?id=5"}},
        {"profile refused", modifyNick, Shape::Whole, "{\"ret\":3,\"msg\":\"taken\"}",
         {"modify -1 taken"}},
        {"profile, result missing", modifyNick, Shape::Whole, "{\"msg\":\"odd\"}",
         {"modify -1 odd"}},
        {"profile, members of other types", modifyNick, Shape::Whole, "{\"ret\":\"0\",\"msg\":5}",
         {"modify -1 "}},
        {"profile, not JSON", modifyNick, Shape::Whole, "ok", {"modify -1 "}},
        {"profile, cut off", modifyNick, Shape::CutOff, "{\"ret\":0}", {}},
        {"profile, 404", modifyNick, Shape::Missing, "{\"ret\":0}", {}},
        {"profile, slow", modifyNick, Shape::Held, "{\"ret\":0}", {}},

        {"activities", activities, Shape::Whole, activity,
         {"active 1 3,Spring,11,2,http://a/b,100,90,200,spring,4,http://r/s.zip;"}},
        {"activities, members of other types", activities, Shape::Whole,
         "[{\"type\":3,\"activename\":7,\"activeid\":\"11\",\"res\":[1]},\"x\"]",
         {"active 2 -1,,-1,-1,,-1,-1,-1,,0,;-1,,-1,-1,,-1,-1,-1,,0,;"}},
        {"activities, an object at the top", activities, Shape::Whole, "{\"a\":1}",
         {"active 0 "}},
        {"activities, not JSON", activities, Shape::Whole, "[{", {"activefailed"}},
        {"activities, cut off", activities, Shape::CutOff, activity, {"activefailed"}},
        {"activities, 404", activities, Shape::Missing, activity, {"activefailed"}},
        {"activities, slow", activities, Shape::Held, activity, {"activefailed"}},

        {"switches", switches, Shape::Whole, switchBody,
         {"switch 1 highPay=1 scene=3,7 coin=0 single=1 sms=0 hd=1 paytype=1|2 btn=Buy"}},
        {"switches, members of other types", switches, Shape::Whole,
         "{\"highPay\":\"true\",\"sceneSwitch\":5,\"coinlevel\":\"1|2|\",\"hdopen\":1}",
         {"switch 1 highPay=0 scene= coin=1,2,0 single=0 sms=0 hd=0 paytype= btn="}},
        {"switches, not JSON", switches, Shape::Whole, "{\"highPay\":", {kFreshSwitch}},
        {"switches, cut off", switches, Shape::CutOff, switchBody, {kFreshSwitch}},
        {"switches, 404", switches, Shape::Missing, switchBody, {kFreshSwitch}},
        {"switches, slow", switches, Shape::Held, switchBody, {kFreshSwitch}},

        {"web item", webItem, Shape::Whole, item,
         {"webitem 1 id=88 coins=6000 name=Coins money=6.50 desc=d html=<b> icon=i.png extra=9"}},
        {"web item with id -1", webItem, Shape::Whole,
         "{\"ret\":1,\"extra\":\"9\",\"item\":{\"itemId\":\"-1\",\"name\":\"Coins\","
         "\"money\":\"x\",\"coins\":\"10\"}}",
         {"webitem -1 id=-1 coins=10 name=Coins money=-1.00 desc= html= icon= extra=9"}},
        {"web item, ret 0", webItem, Shape::Whole,
         "{\"ret\":0,\"extra\":\"9\",\"item\":{\"itemId\":\"88\"}}",
         {"webitem -1 id=-1 coins=-1 name= money=-1.00 desc= html= icon= extra=9"}},
        {"web item, item not an object", webItem, Shape::Whole,
         "{\"ret\":1,\"extra\":9,\"item\":\"88\"}", {kFreshItem}},
        {"web item, not JSON", webItem, Shape::Whole, "}", {kFreshItem}},
        {"web item, cut off", webItem, Shape::CutOff, item, {kFreshItem}},
        {"web item, 404", webItem, Shape::Missing, item, {kFreshItem}},
        {"web item, slow", webItem, Shape::Held, item, {kFreshItem}},

        {"cheap items", cheapItems, Shape::Whole,
         "{\"ret\":1,\"items\":[{\"itemid\":5,\"maxbuy\":3,\"curbuy\":1},"
         "{\"itemid\":6,\"maxbuy\":2,\"curbuy\":0}]}",
         {"cheap 1 6,2,0"}},
        {"cheap items, none", cheapItems, Shape::Whole, "{\"ret\":1,\"items\":[]}",
         {"cheap -1 -1,-1,-1"}},
        {"cheap items, elements of other types", cheapItems, Shape::Whole,
         "{\"ret\":1,\"items\":[3,{\"itemid\":\"5\",\"maxbuy\":2}]}", {"cheap -1 -1,2,-1"}},
        {"cheap items, ret 0", cheapItems, Shape::Whole,
         "{\"ret\":0,\"items\":[{\"itemid\":5}]}", {"cheap -1 -1,-1,-1"}},
        {"cheap items, not JSON", cheapItems, Shape::Whole, "ret=1", {"cheap -1 -1,-1,-1"}},
        {"cheap items, cut off", cheapItems, Shape::CutOff, "{\"ret\":1}", {"cheap -1 -1,-1,-1"}},
        {"cheap items, 404", cheapItems, Shape::Missing, "{\"ret\":1}", {"cheap -1 -1,-1,-1"}},
        {"cheap items, slow", cheapItems, Shape::Held, "{\"ret\":1}", {"cheap -1 -1,-1,-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_web.clear();
        setAnswer(c.shape, c.body);
        // A slow answer meets a short time limit; the rest get the usual one.
        m_limits = c.shape == Shape::Held ? shortTimeLimit() : engine::TransferLimits();
        sendAndComplete(c.send);
        letHeldAnswersGo();
        EXPECT_EQ(m_web.events(), c.calls);
    }
}

TEST_F(WebServiceTest, WithoutACallbackNothingIsReported) {
    const std::vector<Send> all = {recommond, gameConfig, modifyNick, activities,
                                   switches,  webItem,    cheapItems};
    setAnswer(Shape::Whole, "{\"ret\":1,\"items\":[{\"itemid\":5}]}");
    for (const Send& send : all) {
        engine::Ref* object = send(*this);
        dynamic_cast<CustomWebBase*>(object)->setWebCallBack(nullptr);
        ASSERT_TRUE(completeAll(object));
    }
    EXPECT_TRUE(m_web.events().empty());
    EXPECT_TRUE(dynamic_cast<ReqCheapItemCfg*>(m_objects.back())->getCheapItemInfo().empty());
}

TEST_F(WebServiceTest, CheapItemsAreKeptAcrossAnswers) {
    auto* cheap = make<ReqCheapItemCfg>();
    setAnswer(Shape::Whole, "{\"ret\":1,\"items\":[{\"itemid\":5,\"maxbuy\":3,\"curbuy\":1}]}");
    cheap->reqCheapItemInfo("a=1");
    ASSERT_TRUE(completeAll(cheap));
    setAnswer(Shape::Whole,
              "{\"ret\":1,\"items\":[{\"itemid\":6,\"maxbuy\":2,\"curbuy\":0},"
              "{\"itemid\":-1,\"maxbuy\":1,\"curbuy\":1}]}");
    cheap->reqCheapItemInfo("a=1");
    ASSERT_TRUE(completeAll(cheap));
    std::vector<std::string> kept;
    for (const CheapItem& item : cheap->getCheapItemInfo()) kept.push_back(RecordingWeb::cheap(item));
    EXPECT_EQ(kept, (std::vector<std::string>{"5,3,1", "6,2,0", "-1,1,1"}));
    // The last offer of the second answer has no id, so that answer failed.
    EXPECT_EQ(m_web.events(), (std::vector<std::string>{"cheap 1 5,3,1", "cheap -1 -1,1,1"}));
}

TEST_F(WebServiceTest, SwitchesAreReadBackByNameFromTheLastAnswer) {
    auto* sw = make<SwitchInfo>();
    const std::string body = "{\"payBtnContent\":\"Buy\",\"level\":3,\"on\":true,\"list\":[1]}";
    setAnswer(Shape::Whole, body);
    sw->reqSwitchInfo(1001, "ch", 1, 1, 7);
    ASSERT_TRUE(completeAll(sw));
    EXPECT_EQ(sw->getAllBackBuff(), body);
    EXPECT_EQ(sw->getSwitchByKey("payBtnContent"), "Buy");
    EXPECT_EQ(sw->getSwitchByKey("level"), "3");
    EXPECT_EQ(sw->getSwitchByKey("on"), "true");
    EXPECT_EQ(sw->getSwitchByKey("list"), "");
    EXPECT_EQ(sw->getSwitchByKey("absent"), "");

    // A body that is not JSON is kept, and reads as no switches.
    setAnswer(Shape::Whole, "[oops");
    sw->reqSwitchInfo(1001, "ch", 1, 1, 7);
    ASSERT_TRUE(completeAll(sw));
    EXPECT_EQ(sw->getAllBackBuff(), "[oops");
    EXPECT_EQ(sw->getSwitchByKey("payBtnContent"), "");

    // A failed transfer keeps the last body that arrived.
    setAnswer(Shape::Missing, "{\"payBtnContent\":\"Other\"}");
    sw->reqSwitchInfo(1001, "ch", 1, 1, 7);
    ASSERT_TRUE(completeAll(sw));
    EXPECT_EQ(sw->getAllBackBuff(), "[oops");
}

TEST_F(WebServiceTest, SplittingSwitchLists) {
    struct Case {
        std::string text;
        std::vector<int> values;
    };
    const std::vector<Case> cases = {
        {"3|7", {3, 7}}, {"", {0}}, {"1|2|", {1, 2, 0}}, {"x|5", {0, 5}}, {"99999999999", {2147483647}},
    };
    for (const Case& c : cases) {
        std::vector<int> out = {42};
        SwitchInfo::split(c.text, "|", out);
        std::vector<int> expected = {42};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST_F(WebServiceTest, ASlowAnswerIsHandledWhenItComesAndHoldsNoOtherBack) {
    auto* slow = make<ReqCheapItemCfg>();
    setAnswer(Shape::Held, "{\"ret\":1,\"items\":[{\"itemid\":5,\"maxbuy\":1,\"curbuy\":0}]}");
    slow->reqCheapItemInfo("a=1");
    ASSERT_TRUE(waitForHeldRequest());
    engine::drainMainThreadQueue();
    EXPECT_TRUE(m_web.events().empty());
    EXPECT_EQ(slow->getReferenceCount(), 2u);  // the request still holds it

    // Another service answers meanwhile (the held one blocks only its own).
    auto* config = make<ReqGameConfig>();
    config->reqGameConfig(m_server.url("/moved/doc"));
    ASSERT_TRUE(completeAll(config));
    EXPECT_EQ(m_web.count("config {\"ret\":1,\"items\":[{\"itemid\":5,\"maxbuy\":1,\"curbuy\":0}]}"),
              1u);

    letHeldAnswersGo();
    ASSERT_TRUE(completeAll(slow));
    EXPECT_EQ(m_web.events().back(), "cheap 1 5,1,0");
}

TEST_F(WebServiceTest, SeveralRequestsOfOneObjectAreEachAnswered) {
    auto* servers = make<RecommondServer>();
    setAnswer(Shape::Whole, "{\"ret\":1,\"data\":[]}");
    servers->reqRecommondServer(1);
    servers->reqRecommondServer(2);
    EXPECT_EQ(servers->getReferenceCount(), 3u);
    ASSERT_TRUE(completeAll(servers));
    EXPECT_EQ(m_web.events(), (std::vector<std::string>{"recommond 1 ", "recommond 1 "}));
}

TEST_F(WebServiceTest, AnObjectLetGoWhileItsRequestRunsLivesUntilTheAnswer) {
    setAnswer(Shape::Held, "{\"ret\":1,\"data\":[]}");
    WebObjectPtr<RecommondServer> servers(new RecommondServer());
    servers->setWebBase(m_server.url("/svc"), "k");
    servers->setWebCallBack(&m_web);
    servers->reqRecommondServer(1001);
    ASSERT_TRUE(waitForHeldRequest());
    servers.reset();
    letHeldAnswersGo();
    ASSERT_TRUE(testing_support::waitFor([&] {
        engine::drainMainThreadQueue();
        return m_web.events().size() == 1;
    }));
    EXPECT_EQ(m_web.events().front(), "recommond 1 ");
}

// n entries of the text, joined.
std::string repeated(const std::string& entry, int n, const std::string& separator = ",") {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? separator : "") + entry;
    return out;
}

// Each list of an answer has its bound: past it the answer goes down its
// failure path with a log line naming the list (and a cheap-item answer keeps
// none of its items); at the bound it is read as usual. The whole answer has
// a bound in JSON values.
TEST_F(WebServiceTest, EachListOfAnAnswerHasABound) {
    using Body = std::function<std::string(int)>;
    struct Case {
        const char* name;
        Send send;
        int bound;
        Body body;
        std::string accepted;  // how the call of an answer at the bound begins
        std::string refused;   // the call of one past it
        std::string log;
    };
    const std::vector<Case> cases = {
        {"scenes", recommond, ListBounds::kRecommendScenes,
         [](int n) {
             return "{\"ret\":1,\"data\":[" + repeated("{\"senceid\":1,\"serverlist\":[]}", n) + "]}";
         },
         "recommond 1 1:;", "recommond 0 ", "recommended scenes: more than 256 entries, answer refused"},
        {"servers of a scene", recommond, ListBounds::kRecommendServers,
         [](int n) {
             return "{\"ret\":1,\"data\":[{\"senceid\":1,\"serverlist\":[" +
                    repeated("{\"serverid\":1}", n) + "]}]}";
         },
         "recommond 1 1:1,1", "recommond 0 ",
         "recommended servers of a scene: more than 256 entries, answer refused"},
        {"activities", activities, ListBounds::kActivities,
         [](int n) { return "[" + repeated("{}", n) + "]"; }, "active 256 ", "activefailed",
         "activities: more than 256 entries, answer refused"},
        {"cheap items", cheapItems, ListBounds::kCheapItems,
         [](int n) { return "{\"ret\":1,\"items\":[" + repeated("{\"itemid\":5}", n) + "]}"; },
         "cheap 1 5,-1,-1", "cheap -1 -1,-1,-1", "cheap items: more than 256 entries, answer refused"},
        {"scene switches", switches, ListBounds::kSwitchEntries,
         [](int n) { return "{\"sceneSwitch\":\"" + repeated("3", n, "|") + "\"}"; }, "switch 1 ",
         kFreshSwitch, "sceneSwitch: more than 256 entries, answer refused"},
        {"coin levels", switches, ListBounds::kSwitchEntries,
         [](int n) { return "{\"coinlevel\":\"" + repeated("3", n, "|") + "\"}"; }, "switch 1 ",
         kFreshSwitch, "coinlevel: more than 256 entries, answer refused"},
        // Two opened, two commas between the members, one less than the
        // numbers between those of the list.
        {"configuration document", gameConfig, ListBounds::kConfigDocumentMarks,
         [](int n) { return "<c>" + repeated("<a/>", n - 2, "") + "</c>"; },
         "config <c><a/>", "configfailed",
         "the game config document, elements and attributes: more than 65536 entries, answer refused"},
        {"values of a profile answer", modifyNick, static_cast<int>(ListBounds::kWebValues),
         [](int n) { return "{\"ret\":0,\"msg\":\"ok\",\"pad\":[" + repeated("0", n - 3) + "]}"; },
         "modify 0 Zhang San", "modify -1 ", "profile change answer: more than 65536 values, not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_web.clear();
        setAnswer(Shape::Whole, c.body(c.bound + 1));
        {
            testing_support::LogCapture log;
            sendAndComplete(c.send);
            EXPECT_TRUE(log.contains(c.log));
        }
        EXPECT_EQ(m_web.events(), std::vector<std::string>{c.refused});
        if (auto* cheap = dynamic_cast<ReqCheapItemCfg*>(m_objects.back())) {
            EXPECT_TRUE(cheap->getCheapItemInfo().empty());
        }

        m_web.clear();
        setAnswer(Shape::Whole, c.body(c.bound));
        sendAndComplete(c.send);
        ASSERT_EQ(m_web.events().size(), 1u);
        EXPECT_EQ(m_web.events()[0].rfind(c.accepted, 0), 0u) << m_web.events()[0].substr(0, 80);
    }
}

TEST_F(WebServiceTest, AnAnswerAboveTheSizeLimitIsAFailure) {
    m_limits.maxBodyBytes = 1000;
    setAnswer(Shape::Whole, "[" + std::string(1000, ' ') + "]");
    testing_support::LogCapture log;
    sendAndComplete(activities);
    EXPECT_EQ(m_web.events(), (std::vector<std::string>{"activefailed"}));
    EXPECT_TRUE(log.contains("get activity config error buffer: "));
}

}  // namespace
