// What the lobby asks of the local server, asked as the client asks it (its
// requests and command ids) with the tests' own client: mail, the login
// reward, the rankings and the exchange tickets, and the payment service that
// credits coins. What a player changes stays changed across requests and
// connections.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <ctime>
#include <functional>
#include <map>

#include "DailyAtt.pb.h"
#include "LoadGameCfg.pb.h"
#include "LocalClient.h"
#include "Mail.pb.h"
#include "Md5.h"
#include "Normal.pb.h"
#include "Rank.pb.h"
#include "ShippedServerFixture.h"
#include "User.pb.h"
#include "WinFare.pb.h"

namespace {

using testing_support::TestFrame;
using Client = testing_support::LocalClient;

// The shipped data's players and the keys of its services.
constexpr int kPlayer = 10001;  // 5000 coins, 120 points, 3 tickets, day 2 of the streak
constexpr int kRival = 10002;   // 8000 coins, 900 points, claimed today already
// Goes in as the last field of the text that notify() hashes. It has to equal the key in the
// shipped data, or the server would refuse even the well-formed notices below.
const char kPaySignKey[] = "velkorapaysignkey20260101";

// gtest builds a new fixture object for each test, so SetUp() starts a server per test. The tests
// rely on that: they expect the shipped balances (5000 coins for kPlayer) whatever another test
// has claimed, bought or deleted.
class LobbyAnswersTest : public testing_support::ShippedServerFixture {
protected:
    void SetUp() override { startServer(); }

    // A client logged in as the player, its login answers taken.
    std::unique_ptr<Client> loggedIn(int userId = kPlayer) {
        // The helpers that return a value check with EXPECT_, since gtest's ASSERT_ macros compile
        // only in functions returning void. After a failure they therefore run on, and the caller
        // still gets a client or an answer to work with.
        auto client = std::make_unique<Client>(m_server.gamePort());
        // Any id other than kPlayer is given the rival's key, so a third player cannot be logged
        // in through this helper.
        EXPECT_EQ(client->login(userId, userId == kPlayer ? "host-login-key" : "host-login-key-2"), 0);
        TestFrame frame;
        // Takes the profile that follows a login off the connection. Left there, it would be the
        // first 102 frame a test finds when it waits for the one pushed after a claim or a
        // payment, and the old coins would be read.
        EXPECT_TRUE(client->receive(102, &frame));
        return client;
    }

    // Sends the request and parses the answer of the same command.
    template <class Answer>
    Answer ask(Client& client, uint32_t cmdId, const std::string& body) {
        // The frame built by answer() goes out as a request here: a command id and a body already
        // serialized. Because the body is plain bytes, refusal() can send the same way what is no
        // valid message.
        client.sendRaw(TestFrame::answer(cmdId, body));
        TestFrame frame;
        Answer answer;
        EXPECT_TRUE(client.receive(cmdId, &frame)) << cmdId;
        // Checked ahead of the parse so that a refusal is reported with the server's own text and
        // not just as a body that does not parse.
        EXPECT_NE(frame.kind, TestFrame::kKindError) << cmdId << ": " << errorText(frame);
        EXPECT_TRUE(answer.ParseFromString(frame.body)) << cmdId;
        // After a failed check this may be an empty message, so the caller's comparisons then fail
        // on default values too; the first failure is the one to read.
        return answer;
    }
    // Takes a message where the overload above takes bytes. For a std::string argument the
    // compiler prefers the one above as the more specialized template, so the call in this body
    // does not recurse.
    template <class Answer, class Request>
    Answer ask(Client& client, uint32_t cmdId, const Request& request) {
        // The partial form serializes without checking that required fields are set, so an
        // incomplete request still reaches the server, which has to judge it.
        return ask<Answer>(client, cmdId, request.SerializePartialAsString());
    }

    // Gives an empty string for a frame of another kind or an unreadable error body. A test
    // comparing the text of a refusal then fails instead of matching by accident.
    static std::string errorText(const TestFrame& frame) {
        tutorial::ErrorMes error;
        return frame.kind == TestFrame::kKindError && error.ParseFromString(frame.body)
                   ? error.errormsg()
                   : std::string();
    }

    // The error frame the request gets; its text.
    std::string refusal(Client& client, uint32_t cmdId, const std::string& body) {
        client.sendRaw(TestFrame::answer(cmdId, body));
        TestFrame frame;
        EXPECT_TRUE(client.receive(cmdId, &frame));
        EXPECT_EQ(frame.kind, TestFrame::kKindError) << cmdId;
        return errorText(frame);
    }

    // Reads the player's whole balance from a profile frame, not the amount just credited: after a
    // claim of 300 on 5000 coins it gives 5300.
    static int coinsOf(const TestFrame& userInfo) {
        test::Ans_Pro_GetUserInfo info;
        EXPECT_TRUE(info.ParseFromString(userInfo.body));
        return info.gameinfo().coin();
    }

    // Asks for type 0, which lists the mails of both types in the shipped data. The call changes
    // state: what it lists is marked as read on the server. The flags in read match the returned
    // ids by position, and read is cleared first so that one vector can serve several calls.
    std::vector<int> mailIds(Client& client, std::vector<bool>* read = nullptr) {
        mail::Req_MailsListMsg request;
        request.set_typeid_(0);
        auto list = ask<mail::Rsp_MailsListMsg>(client, 131, request);
        std::vector<int> ids;
        if (read) read->clear();
        for (const mail::Mail& m : list.mail()) {
            ids.push_back(m.mailid());
            if (read) read->push_back(m.hadread());
        }
        return ids;
    }

    // Returns the server's code: 0 when the mails are gone, 1 for an empty list, 2 when an id is
    // unknown and 3 for a list of 101 ids.
    int deleteMails(Client& client, const std::vector<int>& ids) {
        mail::Req_DelMail request;
        for (int id : ids) request.add_mailids(id);
        return ask<tutorial::Ans_NormalReturn>(client, 132, request).retcode();
    }

    // The payment service's answer to a notice with these fields, signed with
    // the key given (the payment signing key unless said otherwise).
    struct Notice {
        // The defaults make a notice the server accepts, so a test changes just the field it is
        // about.
        int userId = kPlayer;
        int goodsId = 2;  // 12000 coins
        int count = 1;
        // Two notices left at this default count as the same order, and once one has been credited
        // the next is refused.
        std::string order = "order-1";
        // Set when the Notice is constructed, from the real clock. Two minutes ahead is accepted,
        // while the cases below show an hour ahead refused.
        long long expire = std::time(nullptr) + 120;
        std::string key = kPaySignKey;
    };
    std::string notify(const Notice& n) {
        // The signature is the MD5 of the fields in this order, joined by bars, with the key at
        // the end. The server computes the same text, so a changed order, separator or number
        // format here breaks every accepted notice. The URL below is filled from the same n, which
        // keeps the signed and the sent values equal.
        std::string sign = localserver::md5Hex(
            std::to_string(n.userId) + "|" + std::to_string(n.goodsId) + "|" +
            std::to_string(n.count) + "|" + n.order + "|" + std::to_string(n.expire) + "|" + n.key);
        httplib::Client http("127.0.0.1", m_server.httpPort());
        auto res = http.Get(("/pay?userID=" + std::to_string(n.userId) +
                             "&goodsID=" + std::to_string(n.goodsId) + "&count=" +
                             std::to_string(n.count) + "&order=" + n.order +
                             "&expireTime=" + std::to_string(n.expire) + "&key=" + sign)
                                .c_str());
        // Refusals also arrive with status 200 and say so in the body. The fallback text holds
        // none of the fragments the tests search for, so a lost connection fails the test.
        return res && res->status == 200 ? res->body : "no answer";
    }
};

// Follows one mailbox through counting, listing and deleting. The order matters, since the first
// listing turns the unread mails into read ones.
TEST_F(LobbyAnswersTest, MailIsCountedListedAsReadAndDeletedForItsPlayerAlone) {
    auto client = loggedIn();
    auto count = ask<mail::Rsp_MailsCountMsg>(*client, 130, std::string());
    // Counts unread mails: 1 and 2 are new and 3 was read before. Mail 3 is the one of type 2, so
    // type 1 alone has an entry in countinfo.
    EXPECT_EQ(count.total(), 2);
    ASSERT_EQ(count.countinfo_size(), 1);
    EXPECT_EQ(count.countinfo(0).typeid_(), 1);

    std::vector<bool> read;
    EXPECT_EQ(mailIds(*client, &read), (std::vector<int>{1, 2, 3}));
    // The first listing still reports the flags as they stood before it; the change shows in the
    // next one.
    EXPECT_EQ(read, (std::vector<bool>{false, false, true}));
    // Listed once, they are read.
    EXPECT_EQ(ask<mail::Rsp_MailsCountMsg>(*client, 130, std::string()).total(), 0);
    mailIds(*client, &read);
    EXPECT_EQ(read, (std::vector<bool>{true, true, true}));

    EXPECT_EQ(deleteMails(*client, {2}), 0);
    EXPECT_EQ(mailIds(*client), (std::vector<int>{1, 3}));
    // One unknown id refuses the whole deletion; so do none and too many.
    EXPECT_EQ(deleteMails(*client, {1, 7}), 2);
    EXPECT_EQ(deleteMails(*client, {}), 1);
    // The id repeated here is that of a mail that exists, so the refusal is about the length of
    // the list and not about an unknown id.
    EXPECT_EQ(deleteMails(*client, std::vector<int>(101, 1)), 3);
    // Mail 1 is still there although it was named next to the unknown 7: a refused deletion
    // removes nothing, not even its valid part.
    EXPECT_EQ(mailIds(*client), (std::vector<int>{1, 3}));

    mail::Req_MailsListMsg typeTwo;
    typeTwo.set_typeid_(2);
    auto list = ask<mail::Rsp_MailsListMsg>(*client, 131, typeTwo);
    ASSERT_EQ(list.mail_size(), 1);
    EXPECT_EQ(list.mail(0).mailid(), 3);
    // empty() is a field of the answer message that the server fills in, not a container's method.
    EXPECT_FALSE(list.empty());

    // Closes the first connection before the same player logs in again, so the next login starts
    // from a closed session. The unique_ptr returned by loggedIn() below lives to the end of its
    // statement, long enough for the listing.
    client.reset();
    EXPECT_EQ(mailIds(*loggedIn()), (std::vector<int>{1, 3})) << "kept across connections";
    EXPECT_EQ(mailIds(*loggedIn(kRival)), (std::vector<int>{1}));
}

TEST_F(LobbyAnswersTest, TheLoginRewardIsClaimedOnceADayAndCreditsTheDaysCoins) {
    auto client = loggedIn();
    tutorial::Req_GetDailyAttStatus status;
    status.set_gameid(1001);
    auto state = ask<tutorial::Ans_GetDailyAttStatus>(*client, 312, status);
    EXPECT_EQ(state.canget(), 1);
    // Two days are kept so far, so the next claim is for day 3. The configuration holds that day
    // at index 2, with 300 coins.
    EXPECT_EQ(state.curkeep(), 2);
    EXPECT_EQ(state.maxkeep(), 30);

    // The configuration names the rewards the claim credits.
    gamecfg::Req_GetGameCfg cfgRequest;
    cfgRequest.set_gameid(1001);
    auto cfg = ask<gamecfg::Ans_GetGameCfg>(*client, 315, cfgRequest);
    ASSERT_EQ(cfg.dalist_size(), 6);
    EXPECT_EQ(cfg.dalist(2).attday(), 3);
    EXPECT_EQ(cfg.dalist(2).coins(), 300);

    tutorial::Req_DoDailyAtt claim;
    claim.set_gameid(1001);
    auto reward = ask<tutorial::Ans_DoDailyAtt>(*client, 313, claim);
    // Must equal the 300 coins the configuration announced for day 3, as the client shows the one
    // and credits the other.
    EXPECT_EQ(reward.coins(), 300);
    EXPECT_EQ(reward.fare(), 1);
    TestFrame pushed;
    // The claim is answered as 313; the new balance comes separately and unasked as a profile
    // frame, 5000 + 300.
    ASSERT_TRUE(client->receive(102, &pushed));
    EXPECT_EQ(coinsOf(pushed), 5300);

    state = ask<tutorial::Ans_GetDailyAttStatus>(*client, 312, status);
    EXPECT_EQ(state.canget(), 0);
    EXPECT_EQ(state.curkeep(), 3);
    EXPECT_EQ(refusal(*client, 313, claim.SerializePartialAsString()),
              "today's login reward is claimed already");

    tutorial::Req_SearchMyFare fare;
    fare.set_gameid(1001);
    // The 3 tickets of the shipped record and the one that came with the reward.
    EXPECT_EQ(ask<tutorial::Ans_SearchMyFare>(*client, 100001, fare).fare(), 4);

    client.reset();
    auto again = loggedIn();
    // The claim belongs to the player's record, so a new connection does not open it again.
    EXPECT_EQ(ask<tutorial::Ans_GetDailyAttStatus>(*again, 312, status).canget(), 0);
    auto rival = loggedIn(kRival);
    EXPECT_EQ(ask<tutorial::Ans_GetDailyAttStatus>(*rival, 312, status).canget(), 0);
}

// The server's wall clock set by the test: 2025-12-29 09:20:00 UTC.
class LobbyDaysTest : public LobbyAnswersTest {
protected:
    static constexpr long long kNow = 1767000000;
    // Replaces the SetUp() above instead of extending it, so the server starts once, with the
    // clock already in its options.
    void SetUp() override {
        localserver::LocalServer::Options options;
        // The server calls this whenever it wants the time, so assigning m_seconds moves its clock
        // without a restart.
        options.wallClock = [this] { return m_seconds.load(); };
        startServer(options);
    }
    // Atomic because the test writes it while the running server reads it. It holds kNow before
    // SetUp() runs, so the server starts on that day.
    std::atomic<long long> m_seconds{kNow};
};

TEST_F(LobbyDaysTest, EachScenesTicketsComeWithTheNextReleaseAtTheEndOfItsPeriod) {
    auto client = loggedIn();
    tutorial::Req_SearchGameRemainFare request;
    request.set_gameid(1001);
    auto answer = ask<tutorial::Ans_SearchGameRemainFare>(*client, 100003, request);
    ASSERT_EQ(answer.list_size(), 2);
    // Refers into answer, which is assigned anew further down; the last check therefore reads
    // answer.list(0) again.
    const auto& beginners = answer.list(0);
    EXPECT_EQ(beginners.sceneid(), 1);
    EXPECT_EQ(beginners.remain(), 40);
    EXPECT_EQ(beginners.total(), 100);
    // From 09:20 to 10:00 are 40 minutes: 1767000000 + 2400.
    EXPECT_EQ(beginners.nexttime(), 1767002400);  // 10:00, the end of the hour
    EXPECT_EQ(answer.list(1).sceneid(), 2);
    EXPECT_EQ(answer.list(1).remain(), -1);
    EXPECT_EQ(answer.list(1).nexttime(), 1767002400);  // the end of the two hours from 08:00
    // Exactly the end of the period. That second already belongs to the next one, so the release
    // moves on by 3600 seconds to 11:00 and does not stay at the current time.
    m_seconds = 1767002400;
    answer = ask<tutorial::Ans_SearchGameRemainFare>(*client, 100003, request);
    EXPECT_EQ(answer.list(0).nexttime(), 1767006000);
}

// The next UTC day offers the next day's reward, also to a player who had
// claimed when the server started.
TEST_F(LobbyDaysTest, TheNextDayOffersTheNextReward) {
    auto player = loggedIn();
    auto rival = loggedIn(kRival);
    tutorial::Req_GetDailyAttStatus status;
    status.set_gameid(1001);
    tutorial::Req_DoDailyAtt claim;
    claim.set_gameid(1001);
    EXPECT_EQ(ask<tutorial::Ans_DoDailyAtt>(*player, 313, claim).coins(), 300);
    EXPECT_EQ(ask<tutorial::Ans_GetDailyAttStatus>(*player, 312, status).time(), kNow);
    m_seconds = kNow + 4 * 60 * 60;  // 13:20, the same day
    EXPECT_EQ(ask<tutorial::Ans_GetDailyAttStatus>(*player, 312, status).canget(), 0);
    EXPECT_EQ(ask<tutorial::Ans_GetDailyAttStatus>(*rival, 312, status).canget(), 0);

    // 09:20 on the following day. The player has kept 3 days and is offered day 4 with 400 coins;
    // the rival, who had claimed before the server started, is offered a reward as well.
    m_seconds = kNow + 86400;
    auto state = ask<tutorial::Ans_GetDailyAttStatus>(*player, 312, status);
    EXPECT_EQ(state.canget(), 1);
    EXPECT_EQ(state.curkeep(), 3);
    EXPECT_EQ(ask<tutorial::Ans_DoDailyAtt>(*player, 313, claim).coins(), 400);
    EXPECT_EQ(ask<tutorial::Ans_GetDailyAttStatus>(*rival, 312, status).canget(), 1);
    EXPECT_EQ(ask<tutorial::Ans_DoDailyAtt>(*rival, 313, claim).coins(), 800);  // day 6
}

// The rankings are those of the records as they are now: coins bought move
// the player up.
TEST_F(LobbyAnswersTest, RankingsAndTodaysStarsFollowTheRecords) {
    auto client = loggedIn();
    // This lambda and the two after it ask the server on every call, so the same check before and
    // after the payment compares the records of that moment.
    auto coinOrder = [&] {
        rank::Req_CoinRankList request;
        request.set_gameid(1001);
        request.set_userid(kPlayer);
        std::vector<int> ids;
        // The answer needs a name: looping directly over msg() of the returned temporary would
        // leave the loop with a destroyed message.
        auto rows = ask<rank::Rsp_CoinRankList>(*client, 100022, request);
        for (const auto& row : rows.msg()) ids.push_back(row.userid());
        return ids;
    };
    auto myRank = [&] {
        rank::Req_MyRankMsg request;
        request.set_gameid(1001);
        request.set_userid(kPlayer);
        return ask<rank::Rsp_MyRankMsg>(*client, 100020, request);
    };
    auto stars = [&] {
        rank::Req_jinrizhixingMsg request;
        request.set_gameid(1001);
        request.set_userid(kPlayer);
        return ask<rank::Rsp_jinrizhixingMsg>(*client, 100021, request);
    };
    EXPECT_EQ(coinOrder(), (std::vector<int>{kRival, kPlayer}));
    EXPECT_EQ(myRank().coinrank(), 2);
    EXPECT_EQ(myRank().coins(), 5000);
    EXPECT_EQ(stars().useridcz(), kRival);

    rank::Req_PointsRankList points;
    points.set_gameid(1001);
    points.set_userid(kPlayer);
    auto pointRows = ask<rank::Rsp_PointsRankList>(*client, 100023, points);
    ASSERT_EQ(pointRows.msg_size(), 2);
    EXPECT_EQ(pointRows.msg(0).userid(), kRival);
    EXPECT_EQ(pointRows.msg(0).points(), 900);
    EXPECT_EQ(myRank().pointsrank(), 2);

    // The default notice buys goods 2 once. 5000 + 12000 = 17000 puts the player above the rival's
    // 8000.
    EXPECT_NE(notify(Notice()).find("\"ret\":0"), std::string::npos);
    TestFrame pushed;
    // The notice came in over HTTP, yet the player's game connection is told of the new balance.
    ASSERT_TRUE(client->receive(102, &pushed));
    EXPECT_EQ(coinsOf(pushed), 17000);
    EXPECT_EQ(coinOrder(), (std::vector<int>{kPlayer, kRival}));
    EXPECT_EQ(myRank().coinrank(), 1);
    EXPECT_EQ(stars().useridcz(), kPlayer);
    EXPECT_EQ(stars().useridyq(), kRival);

    rank::Req_MyRankMsg stranger;
    stranger.set_gameid(1001);
    // The player asked about is taken from the request and not from the session, so an id without
    // a record has to be refused.
    stranger.set_userid(55555);
    EXPECT_EQ(refusal(*client, 100020, stranger.SerializePartialAsString()), "no such player");
}

// A notice is taken once, signed, in time and for goods of the shop only; a
// refused one changes no coins.
TEST_F(LobbyAnswersTest, ThePaymentServiceCreditsOnlySignedNoticesOfKnownGoodsOnce) {
    auto client = loggedIn();
    struct Case {
        const char* what;
        std::function<void(Notice&)> change;
        const char* answer;
    };
    // One field is changed per case, and notify() signs after the change. The signature therefore
    // fits the altered fields, and only the first case fails because of it.
    const Case refused[] = {
        {"wrong key", [](Notice& n) { n.key = "guessed"; }, "wrong signature"},
        {"expired", [](Notice& n) { n.expire = std::time(nullptr) - 5; }, "has expired"},
        {"far ahead", [](Notice& n) { n.expire = std::time(nullptr) + 3600; }, "too far ahead"},
        {"unknown goods", [](Notice& n) { n.goodsId = 77; }, "no such goods: 77"},
        {"unknown player", [](Notice& n) { n.userId = 55555; }, "no such player"},
        {"no count", [](Notice& n) { n.count = 0; }, "lacks"},
        {"count too large", [](Notice& n) { n.count = 100; }, "lacks"},
        {"order text", [](Notice& n) { n.order = "a%2Fb"; }, "an order is"},
    };
    for (const Case& c : refused) {
        Notice n;
        c.change(n);
        std::string answer = notify(n);
        EXPECT_NE(answer.find("\"ret\":-1"), std::string::npos) << c.what << ": " << answer;
        // The reason is compared as well as the code; otherwise a notice refused for some other
        // cause would pass as the case meant.
        EXPECT_NE(answer.find(c.answer), std::string::npos) << c.what << ": " << answer;
    }
    // Uses the same order text as most of the refused notices, so its credit also shows that a
    // refusal does not use up the order. The result, 5000 + 3 * 1000 = 8000, shows that none of
    // them added coins.
    Notice twice;
    twice.goodsId = 1;  // 1000 coins
    twice.count = 3;
    EXPECT_NE(notify(twice).find("\"coin\":8000"), std::string::npos);
    EXPECT_NE(notify(twice).find("is paid already"), std::string::npos);
    TestFrame pushed;
    ASSERT_TRUE(client->receive(102, &pushed));
    EXPECT_EQ(coinsOf(pushed), 8000);
    // Asks for the profile outright after the pushed one. Had the repeated notice been credited
    // too, the next 102 frame would show 11000.
    test::Req_GetUserInfo info;
    info.set_userid(kPlayer);
    client->send(102, info);
    ASSERT_TRUE(client->receive(102, &pushed));
    EXPECT_EQ(coinsOf(pushed), 8000) << "one credit only";
}

// Only the sex is taken from the profile the client reports: its nickname and
// head change through the signed profile service.
TEST_F(LobbyAnswersTest, AReportedProfileChangesNoNicknameOrHead) {
    auto client = loggedIn();
    test::Req_UpdateUserInfo report;
    report.set_nickname("Forged");
    report.set_picurl("7");
    report.set_sex(0);
    // No answer is awaited. The profile request follows on the same connection, so the test relies
    // on the server handling one connection's frames in order.
    client->send(323, report);
    test::Req_GetUserInfo request;
    request.set_userid(kPlayer);
    client->send(102, request);
    TestFrame frame;
    ASSERT_TRUE(client->receive(102, &frame));
    test::Ans_Pro_GetUserInfo info;
    ASSERT_TRUE(info.ParseFromString(frame.body));
    EXPECT_EQ(info.baseinfo().nikename(), "Player");
    EXPECT_EQ(info.baseinfo().picurl(), "");
}

TEST_F(LobbyAnswersTest, MalformedLobbyRequestsAreRefusedWithAnErrorFrame) {
    auto client = loggedIn();
    // Each byte has the continuation bit set, so protobuf never finds the end of the first field
    // tag and the parse fails for every message type. An empty body would not do, as it can be a
    // valid message.
    const std::string garbage = "\xff\xff\xff";
    for (uint32_t cmd : {131u, 132u, 312u, 313u, 100001u, 100003u, 100020u, 100021u, 100022u,
                         100023u, 323u}) {
        // The commands share one connection, so this also shows that a malformed body, unlike an
        // impossible frame length, leaves the connection usable.
        EXPECT_NE(refusal(*client, cmd, garbage).find("malformed"), std::string::npos) << cmd;
    }
    // Before a login nothing of it is answered.
    Client stranger(m_server.gamePort());
    // The same empty body is answered for a logged-in player in the mail test, so the missing
    // login is the one thing wrong here.
    EXPECT_EQ(refusal(stranger, 130, ""), "not logged in");
}

}  // namespace
