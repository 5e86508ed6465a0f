#include <gtest/gtest.h>

#include <json/value.h>

#include <string>
#include <vector>

#include "CMD5Encrypt.h"
#include "GameInfoSave.h"
#include "PlatFixture.h"
#include "PlatJson.h"
#include "UrlText.h"

namespace {

using testing_support::LogCapture;

std::string md5(const std::string& text) {
    return CMD5Encrypt::EncryptData(reinterpret_cast<const unsigned char*>(text.c_str()));
}

class WebPagesTest : public PlatFixture {
protected:
    void SetUp() override {
        HostConfig config;
        config.userId = "7";
        config.channel = "c1";
        config.appVersion = "1.0";
        host.setConfig(config);
        plat->init(33002, "http://127.0.0.1:1/login");
        plat->login(true);
        frames(2);
        host.clearCalls();
        key = plat->getSignKey();
    }

    std::string key;
};

TEST_F(WebPagesTest, AddressesOfEachBuilder) {
    const std::string b = "http://web/page";
    struct Case {
        const char* name;
        std::function<std::string()> build;
        std::string address;
        std::vector<std::string> asked;
    };
    const std::vector<Case> cases = {
        {"notice", [&] { return plat->getNoticeUrl(b, "2"); },
         b + "?gameid=33002&channelid=c1&version=1.0&uid=7&type=2", {"11", "9"}},
        {"more games", [&] { return plat->getMoreGameUrl(b, "t"); },
         b + "?gameid=33002&channelid=c1&version=1.0&uid=7&type=t", {"11", "9"}},
        {"full", [&] { return plat->getFullUrl(b, "t", "tpl", "ff0000"); },
         b + "?gameid=33002&channelid=c1&version=1.0&uid=7&type=t&template=tpl&rgb=ff0000",
         {"11", "9"}},
        {"exchange", [&] { return plat->getExchangeFareUrl(b, "t"); },
         b + "?gameid=33002&uid=7&sign=" + md5("33002.7." + key) +
             "&version=1.0&channelid=c1&type=t",
         {"9", "11"}},
        {"activity", [&] { return plat->getActivityUrl(b, {3, 12, 7}); },
         b + "?gameid=33002&channel=c1&uid=7&version=1.0&isshow=3,12,7&sign=" +
             md5("33002.7.c1.1.0.3,12,7." + key),
         {"11", "9", "11", "9"}},
        {"activity without ids", [&] { return plat->getActivityUrl(b, {}); },
         b + "?gameid=33002&channel=c1&uid=7&version=1.0&isshow=&sign=" +
             md5("33002.7.c1.1.0.." + key),
         {"11", "9", "11", "9"}},
        {"help", [&] { return plat->getGameHelpUrl(b, "t"); },
         b + "?uid=7&mobileInfo=d1|d2|d3|33002|1.0|c1&sign=" + md5("7.d1|d2|d3|33002|1.0|c1." + key) +
             "&type=t",
         {"20", "100", "21", "9", "11"}},
        {"a base with a query", [&] { return plat->getNoticeUrl(b + "?x=1", "2"); },
         b + "?x=1?gameid=33002&channelid=c1&version=1.0&uid=7&type=2", {"11", "9"}},
    };
    host.setAnswer(20, "d1");
    host.setAnswer(100, "d2");
    host.setAnswer(21, "d3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.clearCalls();
        EXPECT_EQ(c.build(), c.address);
        EXPECT_EQ(host.actionLog(), c.asked);
    }
}

TEST_F(WebPagesTest, ActivationExpiresAnHourAfterTheLoginTime) {
    std::string login = R"({"userId":"7","time":1000})";
    plat->onLoginBack(1, login);
    frames(2);
    host.clearCalls();
    EXPECT_EQ(plat->getActivationUrl("http://a", "t"),
              "http://a?gameId=33002&userId=7&channel=c1&expireTime=4600&sign=" +
                  md5("33002.7.c1.4600." + key) + "&version=1.0&type=t");
    EXPECT_EQ(host.actionLog(), (std::vector<std::string>{"11", "11", "9"}));
}

TEST(WebPagesBeforeLogin, ActivationUsesUserMinus1AndExpire3600) {
    testing_support::ScopedWritablePath writable;
    InProcessHost host;
    GamePlatAndroid plat(&host);
    plat.init(5, "");
    std::string url = plat.getActivationUrl("http://a", "");
    EXPECT_NE(url.find("userId=-1&"), std::string::npos) << url;
    EXPECT_NE(url.find("expireTime=3600&"), std::string::npos) << url;
}

TEST_F(WebPagesTest, ValuesOutsideTheAddressAlphabetAreEncoded) {
    HostConfig config = host.config();
    config.channel = "c 1&x=2";
    config.appVersion = "1.0/β";
    host.setConfig(config);
    std::string url = plat->getNoticeUrl("http://web/p", "a#b");
    EXPECT_EQ(url,
              "http://web/p?gameid=33002&channelid=c%201%26x%3D2&version=1.0%2F%CE%B2&uid=7&type=a%23b");
    std::string signedUrl = plat->getExchangeFareUrl("http://web/p", "t");
    // The signature is over the values, not their encoding.
    EXPECT_NE(signedUrl.find("sign=" + md5("33002.7." + key) + "&"), std::string::npos);
}

TEST_F(WebPagesTest, AddressesAreCutAfter1023Characters) {
    std::string url = plat->getNoticeUrl("http://web/" + std::string(2000, 'p'), "");
    EXPECT_EQ(url.size(), 1023u);
}

TEST_F(WebPagesTest, SignedAddressesAreMaskedInTheLog) {
    LogCapture log;
    std::string url = plat->getExchangeFareUrl("http://web/p", "t");
    std::string sign = md5("33002.7." + key);
    ASSERT_NE(url.find(sign), std::string::npos);
    EXPECT_TRUE(log.contains("sign=***&version=1.0"));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(sign), std::string::npos) << line;
}

TEST_F(WebPagesTest, TheSigningKeyIsASetting) {
    EXPECT_EQ(key, BaseGamePlat::kDefaultSignKey);
    EXPECT_EQ(key.size(), 34u);
    GameInfoSave::instance()->setStringForKey(BaseGamePlat::kSignKeySetting, "other-key");
    plat->init(33002, "");
    EXPECT_EQ(plat->getSignKey(), "other-key");
    EXPECT_NE(plat->getExchangeFareUrl("http://p", "").find(md5("33002.7.other-key")),
              std::string::npos);
}

TEST_F(WebPagesTest, OpenersSendTheirAddressAsTheirAction) {
    struct Case {
        const char* name;
        std::function<void()> open;
        int action;
        std::string address;
    };
    const std::string b = "http://w";
    const std::vector<Case> cases = {
        {"exchange", [&] { plat->exchangeFare(b, 9, "t"); }, 2, plat->getExchangeFareUrl(b, "t")},
        {"notice", [&] { plat->showNotice(b, "t"); }, 2, plat->getNoticeUrl(b, "t")},
        {"more", [&] { plat->moreGame(b, "t"); }, 12, plat->getMoreGameUrl(b, "t")},
        {"help", [&] { plat->gameHelp(b, 9, "t"); }, 2, plat->getGameHelpUrl(b, "t")},
        {"activity", [&] { plat->activity(b, 9, {1}); }, 2, plat->getActivityUrl(b, {1})},
        {"activation", [&] { plat->activation(b, "t"); }, 2, plat->getActivationUrl(b, "t")},
        {"new exchange", [&] { plat->newExchangeFare(b, "tpl", "t"); }, 29,
         b + "?gameid=33002&uid=7&sign=" + md5("33002.7." + key) +
             "&version=1.0&channelid=c1&type=t&template=tpl"},
        {"web view", [&] { plat->showWebView(b, "tpl", "rgb"); }, 29,
         b + "?gameid=33002&channel=c1&uid=7&version=1.0&sign=" + md5("33002.7.c1.1.0." + key) +
             "&template=tpl&rgb=rgb"},
        {"customer service", [&] { plat->openCustomerServiceUrl(b); }, 2,
         b + "?uid=7&gameid=33002&os=android"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.clearCalls();
        c.open();
        ASSERT_FALSE(host.calls().empty());
        EXPECT_EQ(host.calls().back().id, c.action);
        EXPECT_EQ(host.calls().back().text, c.address);
    }
    host.clearCalls();
    plat->showWebView("", "tpl", "rgb");
    EXPECT_EQ(host.actionLog(), std::vector<std::string>{"29"});
}

TEST_F(WebPagesTest, PopWebViewAndMoreGames) {
    LogCapture log;
    plat->popWebView(false, "http://x", 1, 2, 3, 4);
    EXPECT_EQ(host.actionLog(), std::vector<std::string>{"34"});
    EXPECT_FALSE(log.contains("show web view"));
    plat->popWebView(true, "http://x", 1, 2, 3, 4);
    EXPECT_EQ(host.calls().back().text, R"({"height":4,"url":"http://x","width":3,"x":1,"y":2})");
    EXPECT_TRUE(log.contains("show web view :"));

    std::string url = "kept";
    host.setAnswer(28, "not json");
    EXPECT_FALSE(plat->existMoreGame(url));
    EXPECT_EQ(url, "kept");
    host.setAnswer(28, R"({"ret":1,"url":"http://more"})");
    EXPECT_FALSE(plat->existMoreGame(url));
    EXPECT_EQ(url, "http://more");
    host.setAnswer(28, R"({"ret":0,"url":"http://more2"})");
    EXPECT_TRUE(plat->existMoreGame(url));
    EXPECT_EQ(url, "http://more2");
}

TEST_F(WebPagesTest, SharingSocialLoginAndVideoSendTheirJson) {
    struct Case {
        const char* name;
        std::function<void()> send;
        int action;
        std::string json;
    };
    videoInfo rect;
    rect.x = 1;
    rect.y = 2;
    rect.w = 3;
    rect.h = 4;
    const std::vector<Case> cases = {
        {"qq friend", [&] { plat->sendToQQGameFriend("t", "s", "o", "u", "i", 5, "p", "g"); }, 61,
         R"({"act":5,"gameTag":"g","imageUrl":"i","openId":"o","previewText":"p","summary":"s","targetUrl":"u","title":"t"})"},
        {"wx friend", [&] { plat->sendToWXGameFriend("t", "d", "o", "m", "th", "tag", "x"); }, 62,
         R"({"description":"d","mediaTagName":"tag","messageExt":"m","msdkExtInfo":"x","openId":"o","thumbMediaId":"th","title":"t"})"},
        {"qq", [&] { plat->sendToQQ("1", "t", "d", "u", "i", 9); }, 63,
         R"({"desc":"d","imgUrl":"i","imgUrlLen":9,"scene":"1","title":"t","url":"u"})"},
        {"weixin", [&] { plat->sendToWeiXin("t", "d", "tag", "th", "m"); }, 64,
         R"({"desc":"d","mediaTagName":"tag","messageExt":"m","thumbImgUrl":"th","title":"t"})"},
        {"photo", [&] { plat->sendToWeixinWithPhoto("1", "tag", "i", "m", "a"); }, 66,
         R"({"imgUrl":"i","mediaTagName":"tag","messageAction":"a","messageExt":"m","scene":"1"})"},
        {"social login", [&] { plat->msdkLogin("qq", true); }, 67,
         R"({"isLogin":true,"sdkName":"MSDK","subSdkName":"qq"})"},
        {"video bind", [&] { plat->loginViedoBinding("s1", 2, 3); }, 1001,
         R"({"position":2,"seq":"s1","videoCount":3})"},
        {"video open", [&] { plat->openViedo(1, 2, 3, rect); }, 1002,
         R"({"location":{"h":4,"w":3,"x":1,"y":2},"position":1,"state":2,"viewId":3})"},
        {"own video", [&] { plat->openSelfViedo(1, 2, 3, rect); }, 1003,
         R"({"location":{"h":4,"w":3,"x":1,"y":2},"position":1,"state":2,"viewId":3})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        host.clearCalls();
        c.send();
        ASSERT_EQ(host.calls().size(), 1u);
        EXPECT_EQ(host.calls()[0].id, c.action);
        EXPECT_EQ(host.calls()[0].text, c.json);
    }
    LogCapture log;
    plat->sendToQQ("1", "t", "d", "u", "i", 9);
    EXPECT_TRUE(log.contains("sendToQQ:{"));
}

TEST(UrlTextTest, EncodingAndMasking) {
    EXPECT_EQ(UrlText::encode("aZ09-._~,|"), "aZ09-._~,|");
    EXPECT_EQ(UrlText::encode("a b&c=d?e/f%"), "a%20b%26c%3Dd%3Fe%2Ff%25");
    EXPECT_EQ(UrlText::forLog("http://h/p?a=1&sign=abc&key=k&token=t&x=2"),
              "http://h/p?a=1&sign=***&key=***&token=***&x=2");
    EXPECT_EQ(UrlText::forLog("http://h/p?GameID=1&accessToken=zz"), "http://h/p?GameID=1&accessToken=***");
    EXPECT_EQ(UrlText::forLog("http://h/p"), "http://h/p");
}

}  // namespace
