#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GamePlatAndroid.h"
#include "InProcessHost.h"
#include "JavaVmEnvironment.h"
#include "JniBridge.h"
#include "JniHelper.h"
#include "MainThread.h"
#include "PlatEvents.h"
#include "TestEnv.h"

namespace {

using testing_support::LogCapture;

// A text with a two-byte, a three-byte and two four-byte characters (outside
// the BMP, which the VM's modified UTF-8 would break).
const std::string kWideText = "h\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80\xF0\x9F\x8E\xB2";

// The bridge on the real host class in the VM.
class JniBridgeTest : public ::testing::Test {
protected:
    JniBridgeTest() : plat(std::make_unique<GamePlatAndroid>()) {
        engine::setMainThread();
        hostReset();
        plat->addListener(&events);
    }
    ~JniBridgeTest() override {
        if (plat) plat->removeListener(&events);
    }

    void frame() {
        engine::drainMainThreadQueue();
        plat->onGamePlatUpdate();
    }
    // Frames until count events have fired (host callbacks come on host threads).
    bool waitEvents(size_t count) {
        return testing_support::waitFor([&] {
            frame();
            return events.events.size() >= count;
        }, 20000);
    }

    testing_support::ScopedWritablePath writable;
    std::unique_ptr<GamePlatAndroid> plat;
    PlatEvents events;
};

TEST_F(JniBridgeTest, LoginThroughTheHostClass) {
    hostConfigure("userId=321\nnickName=" + kWideText + "\ngender=F\n");
    plat->setGameVersion(7);
    plat->login(true);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(events.ids(), std::vector<int>{301});
    ASSERT_TRUE(events.events[0].hasData);
    EXPECT_EQ(events.events[0].user.userId, 321);
    EXPECT_EQ(events.events[0].user.nickName, kWideText);
    EXPECT_EQ(events.events[0].user.gender, 0);
    EXPECT_EQ(events.events[0].user.ver, "7");
    plat->logout(false);
    autoLoginJNI();
    ASSERT_TRUE(waitEvents(2));
    std::vector<std::string> calls = hostCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "login 1 ");
    EXPECT_EQ(calls[1], "logout 0 ");
    EXPECT_EQ(calls[2], "autoLogin 0 ");
}

TEST_F(JniBridgeTest, RefusedLogin) {
    hostConfigure("loginSucceeds=false\nloginFailText=" + kWideText);
    plat->login(false);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(events.ids(), std::vector<int>{302});
    EXPECT_EQ(events.events[0].text, kWideText);
}

TEST_F(JniBridgeTest, ActionsAnsweredAndUnanswered) {
    hostConfigure("appVersion=2.5\nchannel=" + kWideText);
    EXPECT_EQ(plat->doAction(9, ""), "2.5");
    EXPECT_EQ(plat->doAction(11, ""), kWideText);
    EXPECT_EQ(plat->doAction(4, kWideText), "");  // the host answers null
    hostForget("appVersion");
    EXPECT_EQ(plat->doAction(9, ""), "");
    plat->exitGame(true);
    std::vector<std::string> calls = hostCalls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2], "action 4 " + kWideText);  // the game's text reached Java whole
    EXPECT_EQ(calls[4], "action 6 1");
}

TEST_F(JniBridgeTest, AThreadOfOursIsAttachedToTheVmForItsCalls) {
    hostConfigure("appVersion=4.1");
    for (int round = 0; round < 3; ++round) {
        std::string answer;
        std::thread caller([&] { answer = actionJNI(9, ""); });
        caller.join();
        EXPECT_EQ(answer, "4.1");
    }
}

// A shared library's load entry keeps the VM and asks for JNI 1.4; the entry
// of the library built into the program must ask for 1.8 at least.
TEST_F(JniBridgeTest, TheLoadEntriesKeepTheVmAndAnswerTheirVersions) {
    JavaVM* vm = JniHelper::getJavaVM();
    ASSERT_NE(vm, nullptr);
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(JniHelper::getJavaVM(), vm);
    EXPECT_EQ(JNI_OnLoad_junqi(vm, nullptr), JNI_VERSION_1_8);
    EXPECT_EQ(JniHelper::getJavaVM(), vm);
    hostConfigure("appVersion=3.0");
    EXPECT_EQ(plat->doAction(9, ""), "3.0");
}

// The host class and the in-process host answer the same configuration alike.
TEST_F(JniBridgeTest, TheJavaHostAnswersAsTheInProcessHost) {
    const std::string lines =
        "channel=ch\nappVersion=9.9\ngameVersion=77\ndeviceId=dev\nlanguage=en\nnetwork=5g\n"
        "carrier=3\nmusicOff=true\ngameType=1\nsearchPath=/res/\ndrawerLocked=true\n"
        "payTypes=ali,wx\nmoreGameUrl=http://more\n";
    hostConfigure(lines);
    HostConfig config;
    config.channel = "ch";
    config.appVersion = "9.9";
    config.gameVersion = "77";
    config.deviceId = "dev";
    config.language = "en";
    config.network = "5g";
    config.carrier = "3";
    config.musicOff = true;
    config.gameType = 1;
    config.searchPath = "/res/";
    config.drawerLocked = true;
    config.payTypes = "ali,wx";
    config.moreGameUrl = "http://more";
    InProcessHost inProcess(config);
    const std::vector<std::pair<int, std::string>> asked = {
        {9, ""}, {10, ""}, {11, ""}, {18, ""}, {25, ""}, {26, ""}, {36, ""}, {37, ""},
        {38, ""}, {40, ""}, {49, ""}, {50, "wx"}, {50, "card"}, {28, ""}, {4, "toast"}, {999, ""}};
    for (const auto& a : asked) {
        SCOPED_TRACE(a.first);
        EXPECT_EQ(actionJNI(a.first, a.second), inProcess.action(a.first, a.second));
    }
}

TEST_F(JniBridgeTest, PurchasesEndAsTheHostSays) {
    ItemInfo goods;
    goods.preprice = goods.price = 6.0f;
    goods.goodsname = kWideText;
    goods.coin = 60000;
    plat->setItemInfo(3, goods);
    const std::vector<std::pair<std::string, int>> cases = {
        {"success", 304}, {"fail", 303}, {"order", 2105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        hostConfigure("payResult=" + c.first);
        events.events.clear();
        plat->buyItem(3, 2, 42, false, 400001, "", 0);
        ASSERT_TRUE(waitEvents(1));
        EXPECT_EQ(events.ids(), std::vector<int>{c.second});
    }
    hostConfigure("payResult=success");
    events.events.clear();
    plat->buyItemWithDlg(1, 3, 42, "", "pf", false, true, 200003, "", 0);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(events.ids(), std::vector<int>{304});
    EXPECT_EQ(events.events[0].pay.goodsid, 3);
    EXPECT_EQ(events.events[0].pay.goodscount, 1);
    EXPECT_EQ(events.events[0].pay.goodsname, kWideText);
    EXPECT_EQ(events.events[0].pay.passfield, "pf");
}

TEST_F(JniBridgeTest, UsableBillsFromTheHost) {
    ItemInfo goods;
    goods.preprice = goods.price = 6.0f;
    goods.coin = 60000;
    plat->setItemInfo(3, goods);
    hostConfigure("bills=6:8");
    plat->reqUsableBills();
    ASSERT_TRUE(testing_support::waitFor([&] { return !plat->getUsableBills().empty(); }, 20000));
    EXPECT_EQ(plat->getUsableBills(), (std::map<int, int>{{6, 8}}));
    EXPECT_EQ(plat->getItemInfo(3).coin, 80000);
}

TEST_F(JniBridgeTest, AJavaExceptionOfTheHostIsLoggedAndCleared) {
    LogCapture log;
    payJNI("not a purchase");
    EXPECT_TRUE(log.contains("jni: Java exception in pay: java.lang.IllegalArgumentException"));
    EXPECT_EQ(actionJNI(24, "{broken"), "");
    EXPECT_FALSE(testEnv()->ExceptionCheck());
    // The VM goes on working.
    hostConfigure("appVersion=3.0");
    EXPECT_EQ(actionJNI(9, ""), "3.0");
}

TEST_F(JniBridgeTest, AMissingClassOrMethodIsANoOp) {
    LogCapture log;
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kHostClassPath, "noSuchMethod", "()V"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kHostClassPath, "action", "()V"));
    EXPECT_TRUE(log.contains("jni: static method noSuchMethod ()V of " + std::string(kHostClassPath) +
                             " not found"));
    // The dotted form is no JNI class path.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com.velkora.platform/VelkoraPlatformJNI",
                                                "action", "(ILjava/lang/String;)Ljava/lang/String;"));
    EXPECT_TRUE(log.contains("jni: class com.velkora.platform/VelkoraPlatformJNI not found"));
    EXPECT_FALSE(testEnv()->ExceptionCheck());
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, kHostClassPath, "autoLogin", "()V"));
    testEnv()->DeleteLocalRef(info.classID);
}

TEST_F(JniBridgeTest, CallbacksWithNullAndWideTexts) {
    LogCapture log;
    hostDeliverLogin(1, nullptr);
    hostDeliverPay(1, nullptr);
    EXPECT_EQ(hostDeliverEvent(103, nullptr), "");
    EXPECT_TRUE(log.contains("login back the jloginBack is null"));
    EXPECT_TRUE(log.contains("pay back the jloginBack is null"));

    hostDeliverEvent(103, kWideText.c_str());
    hostDeliverPay(0, kWideText.c_str());
    ASSERT_TRUE(waitEvents(2));
    ASSERT_EQ(events.ids(), (std::vector<int>{2103, 303}));
    EXPECT_EQ(events.events[0].text, kWideText);
    EXPECT_EQ(events.events[1].text, kWideText);
}

TEST_F(JniBridgeTest, EventAnswersReachJava) {
    plat->setGameVersion(42);
    plat->setMinSDKVersion(107120);
    UserInfo user;
    user.gameInfo.Coin = 7;
    plat->setUserInfo(user);
    EXPECT_EQ(hostDeliverEvent(1, ""), "42");
    EXPECT_EQ(hostDeliverEvent(2, ""), "107120");
    EXPECT_EQ(hostDeliverEvent(107, ""), R"({"coin":7,"level":0})");
    EXPECT_EQ(hostDeliverEvent(5, "x"), "");
    EXPECT_EQ(hostDeliverOnNewThread(2, 1, ""), "42");
}

TEST_F(JniBridgeTest, CallbacksFromOtherJavaThreads) {
    hostDeliverOnNewThread(0, 1, R"({"userId":"12"})");
    hostDeliverOnNewThread(1, 1, R"({"goodsid":"4","goodscount":1})");
    hostDeliverOnNewThread(2, 103, "web");
    ASSERT_TRUE(waitEvents(3));
    EXPECT_EQ(events.ids(), (std::vector<int>{301, 304, 2103}));
    EXPECT_EQ(events.events[0].user.userId, 12);
    EXPECT_EQ(events.events[1].pay.goodsid, 4);
}

TEST_F(JniBridgeTest, EventsFromSeveralJavaThreadsAtOnceArriveOnePerFrameInOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    testing_support::LogCapture quiet;
    hostDeliverEventsFromThreads(kThreads, kEach, 103);
    std::map<int, int> next;
    for (int i = 0; i < kThreads * kEach; ++i) {
        size_t before = events.events.size();
        frame();
        ASSERT_EQ(events.events.size(), before + 1);
    }
    frame();
    ASSERT_EQ(events.events.size(), static_cast<size_t>(kThreads * kEach));
    for (const PlatEvents::Event& e : events.events) {
        int t = std::stoi(e.text.substr(0, e.text.find(':')));
        int n = std::stoi(e.text.substr(e.text.find(':') + 1));
        EXPECT_EQ(n, next[t]++) << e.text;
    }
}

// Logins, payments and events from many Java threads at once (threads of
// ours attached to the VM, calling the host class, which calls back into the
// library), while the main thread runs frames: each arrives exactly once.
TEST_F(JniBridgeTest, MixedCallbacksFromManyJavaThreadsEachArriveOnce) {
    constexpr int kThreads = 8;
    constexpr int kEach = 30;
    testing_support::LogCapture quiet;
    JavaVM* vm = JniHelper::getJavaVM();
    ASSERT_NE(vm, nullptr);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            JNIEnv* env = nullptr;
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
                ++failures;
                return;
            }
            jclass host = env->FindClass(kHostClassPath);
            jmethodID login = host ? env->GetStaticMethodID(host, "deliverLogin", "(ILjava/lang/String;)V") : nullptr;
            jmethodID pay = host ? env->GetStaticMethodID(host, "deliverPay", "(ILjava/lang/String;)V") : nullptr;
            jmethodID event = host ? env->GetStaticMethodID(host, "deliverEvent",
                                                            "(ILjava/lang/String;)Ljava/lang/String;")
                                   : nullptr;
            if (!login || !pay || !event) {
                ++failures;
                JniHelper::checkException(env, "the host class's deliver methods");
                vm->DetachCurrentThread();
                return;
            }
            for (int n = 0; n < kEach; ++n) {
                const int id = 1000 * (t + 1) + n;
                std::string text;
                switch (n % 3) {
                case 0: text = "{\"userId\":\"" + std::to_string(id) + "\"}"; break;
                case 1: text = "{\"goodsid\":\"" + std::to_string(id) + "\",\"goodscount\":1}"; break;
                default: text = std::to_string(id); break;
                }
                jstring jtext = env->NewStringUTF(text.c_str());
                if (n % 3 == 0)
                    env->CallStaticVoidMethod(host, login, 1, jtext);
                else if (n % 3 == 1)
                    env->CallStaticVoidMethod(host, pay, 1, jtext);
                else
                    env->DeleteLocalRef(env->CallStaticObjectMethod(host, event, 103, jtext));
                if (JniHelper::checkException(env, "a host callback")) ++failures;
                env->DeleteLocalRef(jtext);
            }
            env->DeleteLocalRef(host);
            vm->DetachCurrentThread();
        });
    }
    const size_t total = kThreads * kEach;
    EXPECT_TRUE(waitEvents(total));
    for (std::thread& t : threads) t.join();
    frame();
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(events.events.size(), total);
    std::map<int, int> seen;
    for (const PlatEvents::Event& e : events.events) {
        if (e.id == 301) ++seen[e.user.userId];
        else if (e.id == 304) ++seen[e.pay.goodsid];
        else if (e.id == 2103) ++seen[std::stoi(e.text)];
        else ADD_FAILURE() << "unexpected event " << e.id;
    }
    for (int t = 0; t < kThreads; ++t)
        for (int n = 0; n < kEach; ++n) EXPECT_EQ(seen[1000 * (t + 1) + n], 1) << t << ":" << n;
}

TEST_F(JniBridgeTest, ACallbackAfterTheBridgeIsGoneIsDropped) {
    plat->removeListener(&events);
    plat.reset();
    LogCapture log;
    hostDeliverLogin(1, R"({"userId":"1"})");
    EXPECT_TRUE(log.contains("g_pPlat is null"));
    EXPECT_EQ(hostDeliverEvent(1, ""), "");
    EXPECT_EQ(hostDeliverOnNewThread(2, 1, ""), "");
}

// A bad line of the host's configuration is refused by its number and none of
// the text is taken; a number the host no longer knows never stops the login.
TEST_F(JniBridgeTest, ABadConfigurationLineIsNamedAndTheLoginStillAnswers) {
    hostConfigure("nickName=Before\n");
    EXPECT_EQ(hostConfigureError("nickName=After\n# a note\nplatType=three\n"),
              "java.lang.IllegalArgumentException: line 3: platType is no number: three");
    EXPECT_EQ(hostConfigureError("thirdIntExtra=99999999999\n"),
              "java.lang.IllegalArgumentException: line 1: thirdIntExtra is no number: 99999999999");
    hostForget("platType");
    hostForget("thirdIntExtra");
    plat->login(true);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(events.ids(), std::vector<int>{301});
    ASSERT_TRUE(events.events[0].hasData);
    EXPECT_EQ(events.events[0].user.nickName, "Before");
    EXPECT_EQ(events.events[0].user.platType, 1);
}

// A login text longer than the bridge carries is reported as a login answer
// that cannot be read, never dropped while the road waits for it.
TEST_F(JniBridgeTest, ALoginTextTooLongForTheBridgeIsReportedAsUnreadable) {
    LogCapture log;
    const std::string huge(JniHelper::kMaxTextUnits + 1, 'k');
    hostConfigure("key=" + huge + "\n");
    plat->login(true);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(events.ids(), std::vector<int>{301});
    EXPECT_FALSE(events.events[0].hasData);
    EXPECT_TRUE(log.contains("login back text unreadable: taken as an empty answer"));

    hostConfigure("loginSucceeds=false\nloginFailText=" + huge + "\n");
    plat->login(true);
    ASSERT_TRUE(waitEvents(2));
    ASSERT_EQ(events.ids(), (std::vector<int>{301, 302}));
    EXPECT_TRUE(events.events[1].text.empty()) << events.events[1].text.size() << " bytes";
}

// Twelve calls of 10 MB in the host's 64 MB heap: the record keeps the first
// part of each with its length, and the oldest calls leave first.
TEST_F(JniBridgeTest, TheHostKeepsABoundedRecordOfCalls) {
    LogCapture log;
    const std::string big(10 << 20, 'x');
    for (int i = 0; i < 12; ++i) actionJNI(4, big);
    EXPECT_FALSE(log.contains("jni: Java exception")) << "the host ran out of memory";
    std::vector<std::string> calls = hostCalls();
    ASSERT_FALSE(calls.empty());
    const std::string suffix = "... (10485760 characters)";
    EXPECT_TRUE(calls.back() == "action 4 " + std::string(64 * 1024, 'x') + suffix)
        << calls.back().size() << " characters: " << calls.back().substr(0, 40);

    for (int i = 0; i < 1500; ++i) actionJNI(999, std::to_string(i));
    calls = hostCalls();
    EXPECT_EQ(calls.size(), 1000u);
    EXPECT_EQ(calls.front(), "action 999 500");
    EXPECT_EQ(calls.back(), "action 999 1499");
}

// Every ill-formed sequence reaches Java as U+FFFD and comes back as its
// UTF-8; well-formed characters, also outside the BMP, cross unchanged. From
// the host, a lone surrogate in a JSON escape reads as U+FFFD.
TEST_F(JniBridgeTest, OnlyWellFormedUtf8CrossesTheBridge) {
    const std::string r = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xC0\xAF", r + r},
        {"\xE0\x80\xAF", r + r + r},
        {"\xF0\x80\x80\xAF", r + r + r + r},
        {"\xED\xA0\x80", r + r + r},
        {"\xED\xB0\x80", r + r + r},
        {"\xF4\x90\x80\x80", r + r + r + r},
        {"\xE4\xB8", r + r},
        {"\xF0\x9F\x98", r + r + r},
        {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.first));
        actionJNI(4, "<" + c.first + ">");
        EXPECT_EQ(hostCalls().back(), "action 4 <" + c.second + ">");
    }

    hostDeliverLogin(1, R"({"userId":"5","nickName":"a\uDC00b\uD800","accountName":"\uD83D\uDE00"})");
    ASSERT_TRUE(waitEvents(1));
    ASSERT_TRUE(events.events[0].hasData);
    EXPECT_EQ(events.events[0].user.nickName, "a" + r + "b" + r);
    EXPECT_EQ(events.events[0].user.accountName, "\xF0\x9F\x98\x80");
}

}  // namespace
