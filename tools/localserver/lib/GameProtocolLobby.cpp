// What the lobby asks of the game server, and the changes the HTTP services
// make to the players' records. Every request is answered under its own
// command id; what is refused gets an error frame, as everywhere here.
#include <algorithm>
#include <climits>
#include <ctime>

#include "DailyAtt.pb.h"
#include "GameIds.h"
#include "GameProtocol.h"
#include "Mail.pb.h"
#include "Normal.pb.h"
#include "PlainText.h"
#include "Rank.pb.h"
#include "User.pb.h"
#include "WinFare.pb.h"

namespace localserver {
namespace {

using namespace game_ids;

// Mail deletion's return codes.
enum : int {
    // These codes travel in the retcode of an ordinary answer frame. Of onDeleteMail's refusals, a
    // body that does not parse is the one that goes out as an error frame instead.
    kDeleted = 0,
    kNoMailNamed = 1,
    kNoSuchMail = 2,
    kTooManyMails = 3,
};

// A nickname the records keep: 2 to kMaxNickBytes bytes of plain text.
bool acceptableNick(const std::string& nick) {
    // size() counts bytes, so a nickname in multi-byte characters reaches the limit with fewer
    // letters than one in ASCII.
    return nick.size() >= 2 && nick.size() <= GameProtocol::kMaxNickBytes && plainText(nick);
}

// Works for any row message that has these setters, so both rankings share it; onPointRank sets
// the title of its rows itself.
template <class Row>
void fillRankRow(Row* row, const Player& p) {
    row->set_nickname(p.nickName);
    row->set_picurl(p.picUrl);
    row->set_points(p.points);
    row->set_coin(p.coin);
    row->set_up(0);
    row->set_userid(p.userId);
    row->set_win(p.win);
    row->set_loss(p.loss);
    row->set_equal(p.equal);
    row->set_sex(p.sex);
}

}  // namespace

// Leaves the read flags alone, so asking again gives the same counts until onMailList marks mails
// as read.
void GameProtocol::onMailCount(Context& c) {
    // The result is used without a null check: the session's userId must name a known player by
    // the time this handler runs. The other handlers that look up the session's player rely on the
    // same.
    const Player* p = player(c.session.userId);
    // Types come out in ascending order, and a type without unread mail gets no row. Unread mails
    // of types 2, 1 and 2 give the rows (1, 1) and (2, 2) and a total of 3.
    std::map<int, int> unread;  // by type
    int total = 0;
    for (const Mail& m : p->mails) {
        if (m.read) continue;
        ++unread[m.typeId];
        ++total;
    }
    mail::Rsp_MailsCountMsg answer;
    for (const auto& [type, count] : unread) {
        mail::MailsCount* info = answer.add_countinfo();
        info->set_typeid_(type);
        info->set_count(count);
    }
    answer.set_total(total);
    reply(c, c.request.cmdId, answer.SerializePartialAsString());
}

// The mails of a type (0 or none: every type) as they stand; from now on
// they count as read.
void GameProtocol::onMailList(Context& c) {
    mail::Req_MailsListMsg request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed mail list request");
        return;
    }
    Player* p = player(c.session.userId);
    mail::Rsp_MailsListMsg answer;
    for (Mail& m : p->mails) {
        // Mails passed over here keep their flag: after a request for type 1, unread mails of type
        // 2 still show up in onMailCount.
        if (request.typeid_() != 0 && m.typeId != request.typeid_()) continue;
        mail::Mail* row = answer.add_mail();
        row->set_content(m.content);
        row->set_typeid_(m.typeId);
        // Reports the state from before this listing. The flag is set only at the end of the loop
        // body; set earlier, every mail would arrive as already read.
        row->set_hadread(m.read);
        row->set_mailid(m.mailId);
        row->set_time(m.time);
        row->set_subtypeid(m.subTypeId);
        m.read = true;
    }
    // Speaks of the rows sent, not of the mailbox: a filter that matches nothing gives true even
    // when mails of other types exist.
    answer.set_empty(answer.mail_size() == 0);
    reply(c, c.request.cmdId, answer.SerializePartialAsString());
}

// All the mails named go, or none: an id the mailbox does not hold refuses
// the whole request.
void GameProtocol::onDeleteMail(Context& c) {
    mail::Req_DelMail request;
    tutorial::Ans_NormalReturn answer;
    // Sends the one answer of the request, so each path that calls it must return straight after.
    auto answerWith = [&](int code, const std::string& text) {
        answer.set_retcode(code);
        answer.set_retmsg(text);
        reply(c, c.request.cmdId, answer.SerializePartialAsString());
        if (code != kDeleted)
            log("connection " + std::to_string(c.connection) + ": mail deletion refused: " + text);
    };
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed mail deletion");
        return;
    }
    if (request.mailids_size() == 0) return answerWith(kNoMailNamed, "no mail named");
    // Checked before the loops below, as each of them walks the mailbox once per id. Repeated ids
    // count towards the limit.
    if (static_cast<size_t>(request.mailids_size()) > kMaxDeletedMails)
        return answerWith(kTooManyMails,
                          "more than " + std::to_string(kMaxDeletedMails) + " mails at once");
    Player* p = player(c.session.userId);
    // This pass only looks. With mails 1, 2 and 3, a request for 2 and 9 stops at 9 while mail 2
    // is still in place; erasing in the same loop would have lost it.
    for (int id : request.mailids()) {
        bool held = std::any_of(p->mails.begin(), p->mails.end(),
                                [id](const Mail& m) { return m.mailId == id; });
        if (!held) return answerWith(kNoSuchMail, "no such mail: " + std::to_string(id));
    }
    // An id named twice passes the check above both times; its second turn here finds nothing to
    // erase, and the request still succeeds.
    for (int id : request.mailids())
        p->mails.erase(std::remove_if(p->mails.begin(), p->mails.end(),
                                      [id](const Mail& m) { return m.mailId == id; }),
                       p->mails.end());
    answerWith(kDeleted, "");
}

void GameProtocol::onKeepLoginState(Context& c) {
    tutorial::Req_GetDailyAttStatus request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed login streak request");
        return;
    }
    const Player* p = player(c.session.userId);
    tutorial::Ans_GetDailyAttStatus answer;
    answer.set_gameid(m_data.gameId());
    // Computed once because two fields mirror it: att is 1 when today's reward is taken, canget is
    // 1 when it is not.
    bool signedToday = p->signedDay == today();
    answer.set_att(signedToday ? 1 : 0);
    answer.set_curkeep(p->keepDays);
    answer.set_maxkeep(m_data.maxKeep());
    // The clock value is wider than the 32-bit field, so it stops at INT_MAX instead of wrapping
    // to a negative time.
    answer.set_time(static_cast<int32_t>(std::min<long long>(wallSeconds(), INT_MAX)));
    answer.set_canget(signedToday ? 0 : 1);
    answer.set_reserve(0);
    reply(c, c.request.cmdId, answer.SerializePartialAsString());
}

// Today's reward is that of the next day of the streak (the last day's from
// there on); the streak stops growing at its longest. A day is a UTC day of
// the server's clock: the next one offers the next reward.
void GameProtocol::onKeepLoginClaim(Context& c) {
    tutorial::Req_DoDailyAtt request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed login reward claim");
        return;
    }
    Player* p = player(c.session.userId);
    if (p->signedDay == today()) {
        replyError(c, kClaimedAlready, "today's login reward is claimed already");
        return;
    }
    const std::vector<DayReward>& rewards = m_data.dayRewards();
    // With a longest streak of 7, keepDays 2 makes this day 3, while keepDays 7 stays at 7.
    int day = std::min(p->keepDays + 1, m_data.maxKeep());
    // Days count from 1 and the vector from 0. With 5 rewards, day 3 takes index 2 and day 7 takes
    // min(7, 5) - 1 = 4, the last one. The list must hold at least one reward.
    const DayReward& reward = rewards[std::min<size_t>(day, rewards.size()) - 1];
    p->keepDays = day;
    // This is what makes a second claim on the same day fail the check at the top.
    p->signedDay = today();
    add(p->coin, reward.coins);
    add(p->points, reward.points);
    add(p->fare, reward.fare);
    tutorial::Ans_DoDailyAtt answer;
    answer.set_gameid(m_data.gameId());
    // The answer names the reward's own amounts, not the new balances; the coin balance follows
    // through tellCoins.
    answer.set_coins(reward.coins);
    answer.set_points(reward.points);
    answer.set_fare(reward.fare);
    reply(c, c.request.cmdId, answer.SerializePartialAsString());
    // Has to come after the additions: it reads the coins from the record and rebuilds the
    // rankings from them.
    tellCoins({p->userId}, c.out);
    log("player " + std::to_string(p->userId) + " claims the login reward of day " +
        std::to_string(day) + ": " + std::to_string(reward.coins) + " coins");
}

void GameProtocol::onMyFare(Context& c) {
    tutorial::Req_SearchMyFare request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed exchange ticket request");
        return;
    }
    tutorial::Ans_SearchMyFare answer;
    answer.set_gameid(m_data.gameId());
    answer.set_fare(player(c.session.userId)->fare);
    answer.set_daychangecount(0);
    reply(c, c.request.cmdId, answer.SerializePartialAsString());
}

// Each scene's tickets, with the next release at the end of its period.
void GameProtocol::onRemainFare(Context& c) {
    tutorial::Req_SearchGameRemainFare request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed remaining ticket request");
        return;
    }
    tutorial::Ans_SearchGameRemainFare answer;
    answer.set_gameid(m_data.gameId());
    // Read once, so that all scenes are measured against the same moment.
    long long t = wallSeconds();
    for (const Scene& s : m_data.scenes()) {
        tutorial::GameRemainFare* row = answer.add_list();
        row->set_sceneid(s.senceId);
        row->set_remain(s.fareRemain);
        row->set_total(s.fareTotal);
        // Periods are counted from the clock's zero. With t = 1000 and a period of 300, 1000 / 300
        // is 3, so the next release is 4 * 300 = 1200; at exactly 1200 it is already 1500. The
        // period must not be 0.
        long long next = (t / s.fareReleaseSeconds + 1) * s.fareReleaseSeconds;
        row->set_nexttime(static_cast<int32_t>(std::min<long long>(next, INT_MAX)));
    }
    reply(c, c.request.cmdId, answer.SerializePartialAsString());
}

// The sum is made in long long and then cut to 0..INT_MAX, so a balance neither wraps nor goes
// negative: 50 with an amount of -80 becomes 0. The caller is not told that something was cut.
void GameProtocol::add(int& value, long long amount) {
    value = static_cast<int>(std::clamp<long long>(value + amount, 0, INT_MAX));
}

// Sorts from highest to lowest by the member passed in. The pointers refer to the records in
// m_players, so the list must not outlive them. Equal values keep the order in which m_players is
// walked, which the stable sort guarantees.
std::vector<const Player*> GameProtocol::ranked(int Player::*field) const {
    std::vector<const Player*> order;
    for (const auto& [id, p] : m_players) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
                     [field](const Player* a, const Player* b) { return a->*field > b->*field; });
    return order;
}

void GameProtocol::onMyRank(Context& c) {
    rank::Req_MyRankMsg request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed own rank request");
        return;
    }
    // The id comes from the request, not from the session, so it may name nobody and is checked.
    const Player* p = player(request.userid());
    if (!p) {
        replyError(c, kNoSuchPlayer, "no such player");
        return;
    }
    reply(c, c.request.cmdId, ownRankBody(*p, ranked(&Player::coin), ranked(&Player::points)));
}

// Takes the sorted lists as arguments so that tellCoins, which builds this body for each logged-in
// session, sorts once rather than per session.
std::string GameProtocol::ownRankBody(const Player& p, const std::vector<const Player*>& byCoins,
                                      const std::vector<const Player*>& byPoints) const {
    auto placeIn = [&p](const std::vector<const Player*>& order) {
        // Compares addresses, so p must be the record in m_players itself; a copy would not be
        // found and would place one past the last. The front of the list is place 1.
        return static_cast<int>(std::find(order.begin(), order.end(), &p) - order.begin()) + 1;
    };
    rank::Rsp_MyRankMsg answer;
    answer.set_coinrank(placeIn(byCoins));
    answer.set_coinrankup(0);
    answer.set_coins(p.coin);
    answer.set_pointsrank(placeIn(byPoints));
    answer.set_pointsrankup(0);
    answer.set_points(p.points);
    answer.set_viplv(0);
    return answer.SerializePartialAsString();
}

void GameProtocol::onTodayStars(Context& c) {
    rank::Req_jinrizhixingMsg request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed star request");
        return;
    }
    reply(c, c.request.cmdId, todayStarsBody());
}

// The richest player and the one with the most points.
std::string GameProtocol::todayStarsBody() const {
    rank::Rsp_jinrizhixingMsg answer;
    std::vector<const Player*> coins = ranked(&Player::coin);
    std::vector<const Player*> points = ranked(&Player::points);
    // Both lists hold the same players, so one check covers both front() calls. Without players
    // the message goes out with no fields set. One player may fill both halves.
    if (!coins.empty()) {
        const Player& cz = *coins.front();
        answer.set_nicknamecz(cz.nickName);
        answer.set_picurlcz(cz.picUrl);
        answer.set_coincz(cz.coin);
        answer.set_pointscz(cz.points);
        answer.set_useridcz(cz.userId);
        answer.set_sexcz(cz.sex);
        const Player& yq = *points.front();
        answer.set_nicknameyq(yq.nickName);
        answer.set_picurlyq(yq.picUrl);
        answer.set_coinyq(yq.coin);
        answer.set_pointsyq(yq.points);
        answer.set_useridyq(yq.userId);
        answer.set_sexyq(yq.sex);
    }
    return answer.SerializePartialAsString();
}

void GameProtocol::onCoinRank(Context& c) {
    rank::Req_CoinRankList request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed coin ranking request");
        return;
    }
    reply(c, c.request.cmdId, coinRankBody());
}

// Kept apart from the handler because tellCoins sends the same body unasked after a change of
// coins.
std::string GameProtocol::coinRankBody() const {
    rank::Rsp_CoinRankList answer;
    std::vector<const Player*> order = ranked(&Player::coin);
    for (size_t i = 0; i < order.size() && i < kRankRows; ++i)
        fillRankRow(answer.add_msg(), *order[i]);
    return answer.SerializePartialAsString();
}

// Builds its rows in place: tellCoins does not push this list, so no other code here needs the
// body.
void GameProtocol::onPointRank(Context& c) {
    rank::Req_PointsRankList request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed points ranking request");
        return;
    }
    rank::Rsp_PointsRankList answer;
    std::vector<const Player*> order = ranked(&Player::points);
    for (size_t i = 0; i < order.size() && i < kRankRows; ++i) {
        rank::Rsp_PointsRankMsg* row = answer.add_msg();
        fillRankRow(row, *order[i]);
        row->set_titlename("");
    }
    reply(c, c.request.cmdId, answer.SerializePartialAsString());
}

// The client reports its profile after each change the profile service made.
// Only the sex is taken from it: a nickname or head changes through the
// signed service alone.
void GameProtocol::onChangeUserInfo(Context& c) {
    test::Req_UpdateUserInfo request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed profile report");
        return;
    }
    Player* p = player(c.session.userId);
    // Without has_sex(), a report that omits the field would overwrite the record with the default
    // value. Other numbers than 0 and 1 are ignored without an error, and a report that parses
    // gets no answer frame.
    if (request.has_sex() && (request.sex() == 0 || request.sex() == 1)) p->sex = request.sex();
    if ((request.has_nickname() && request.nickname() != p->nickName) ||
        (request.has_picurl() && request.picurl() != p->picUrl))
        log("player " + std::to_string(p->userId) +
            " reports a profile that differs from the record: the record stays");
}

// Returns an empty string on success, otherwise the reason for the refusal. All checks come before
// the first write, so a good nickname sent with an unknown head changes nothing.
std::string GameProtocol::changeProfile(const ProfileChange& change, std::vector<Out>& out) {
    Player* p = player(change.userId);
    if (!p) return "no such player";
    if (change.hasNick && !acceptableNick(change.nick))
        return "a nickname is 2 to " + std::to_string(kMaxNickBytes) +
               " bytes of text without control characters";
    if (change.hasHead && (change.head < 0 || change.head >= kHeads))
        return "no such head: " + std::to_string(change.head);
    if (change.hasNick) p->nickName = change.nick;
    // The record keeps the head's number as text, from "0" up to kHeads - 1.
    if (change.hasHead) p->picUrl = std::to_string(change.head);
    if (change.hasSex) p->sex = change.sex;
    pushUserInfo(p->userId, out);
    log("player " + std::to_string(p->userId) + " changes the profile");
    return std::string();
}

// Returns an empty string on success, otherwise the reason; *coin is written only on success.
std::string GameProtocol::creditPurchase(const Purchase& purchase, std::vector<Out>& out,
                                         int* coin) {
    Player* p = player(purchase.userId);
    if (!p) return "no such player";
    const Goods* goods = m_data.goods(purchase.goodsId);
    if (!goods) return "no such goods: " + std::to_string(purchase.goodsId);
    // An order number is credited once. It is recorded only after the player and goods are found,
    // so an order refused for either reason can be sent again.
    if (m_paidOrders.count(purchase.order))
        return "the order " + purchase.order + " is paid already";
    // A full set refuses new orders rather than dropping old ones, since a forgotten order could
    // be credited twice.
    if (m_paidOrders.size() >= kMaxPaidOrders) return "too many orders for this run of the server";
    m_paidOrders.insert(purchase.order);
    // Widened before multiplying: 50,000 coins times 50,000 is 2.5 billion, more than an int
    // holds. add() then cuts the balance to INT_MAX.
    add(p->coin, static_cast<long long>(goods->coin) * purchase.count);
    *coin = p->coin;
    tellCoins({p->userId}, out);
    log("player " + std::to_string(p->userId) + " paid order " + purchase.order + ": " +
        std::to_string(purchase.count) + " x goods " + std::to_string(purchase.goodsId));
    return std::string();
}

}  // namespace localserver
