// What the players at a table tell each other. A chat line (both forms: the
// text in Msg, or Msg empty and the text in Dmsg with recipient lists) and an
// interactive expression go to everyone at the sender's table, the sender
// included (the client shows its own line only as it comes back), or, when
// the request names recipients, to the sender and those named who sit at
// that table. The answer keeps the request's form and its public recipients;
// the private ones are not told to anyone.
//
// What they learn of each other: a player whose connection drops, or who
// logs in elsewhere, during a game is away (the seat and the game's clocks
// stay), and coming back to the game is back; the other player is told both
// as a text notice (308, Type 5, the client's banner).
//
// And what they learn of each other's coins: after a game's start (its
// ticket) and end (its stake), and after any other change of coins, the new
// coins reach every place the client shows them.
#include "GameIds.h"
#include "GameNotify.pb.h"
#include "GameProtocol.h"
#include "PlainText.h"
#include "Rank.pb.h"
#include "Table.pb.h"

namespace localserver {

using namespace game_ids;

namespace {

// The notice type the client shows as a text banner.
constexpr int kNoticeBanner = 5;

}  // namespace

template <class Request>
bool GameProtocol::readTalk(Context& c, const char* what, Request* request, std::set<int>* to) {
    if (!request->ParseFromString(c.request.body)) {
        replyError(c, kMalformed, std::string("malformed ") + what);
        return false;
    }
    int seat = -1;
    if (!seatedTable(c.session, &seat)) {
        replyError(c, kNotAtTable, "not at a table");
        return false;
    }
    if (request->pubtouserid_size() + request->pritouserid_size() > kMaxRecipients) {
        replyError(c, kMalformed, "more than " + std::to_string(kMaxRecipients) + " recipients");
        return false;
    }
    to->insert(request->pubtouserid().begin(), request->pubtouserid().end());
    to->insert(request->pritouserid().begin(), request->pritouserid().end());
    if (!to->empty()) to->insert(c.session.userId);
    return true;
}

void GameProtocol::toTable(std::vector<Out>& out, const TableKey& key, const std::set<int>& only,
                           uint32_t cmdId, const std::string& body) {
    for (const auto& [connection, session] : m_sessions) {
        if (session.userId == 0 || !session.seated || !(session.table == key) ||
            (!only.empty() && !only.count(session.userId)))
            continue;
        LocalFrame frame;
        frame.cmdId = cmdId;
        frame.body = body;
        out.push_back({connection, std::move(frame)});
    }
}

void GameProtocol::leftBehind(const TableKey& key, int userId, std::vector<Out>& out) {
    if (m_away.insert(userId).second)
        tellOther(key, userId, " is away from the game; their clock runs on.", out);
}

void GameProtocol::tellOther(const TableKey& key, int userId, const std::string& text,
                             std::vector<Out>& out) {
    auto it = m_tables.find(key);
    const Player* p = player(userId);
    if (it == m_tables.end() || !p || it->second.seatOf(userId) < 0) return;
    int other = it->second.userAt(1 - it->second.seatOf(userId));
    if (other == 0) return;
    tutorial::GameNotifyMsg notice;
    notice.set_type(kNoticeBanner);
    notice.set_subtype(0);
    notice.set_sendtype(0);
    notice.set_msg(p->nickName + text);
    toTable(out, key, {other}, kNotice, notice.SerializePartialAsString());
}

std::string GameProtocol::recordChangeBody(const Player& p) const {
    tutorial::Ans_TablePlayerInfo changed;
    changed.set_coin(p.coin);
    changed.set_win(p.win);
    changed.set_loss(p.loss);
    changed.set_equal(p.equal);
    changed.set_esc(p.esc);
    tutorial::Ans_Pro_TablePlayerInfoChange change;
    change.set_userid(p.userId);
    change.set_infos(changed.SerializePartialAsString());
    return change.SerializePartialAsString();
}

void GameProtocol::tellCoins(const std::vector<int>& userIds, std::vector<Out>& out) {
    for (int userId : userIds) {
        const Player* p = player(userId);
        if (!p) continue;
        pushUserInfo(userId, out);
        for (const auto& [key, table] : m_tables)
            if (table.seatOf(userId) >= 0)
                toTable(out, key, {}, kPlayerUpdate, recordChangeBody(*p));
    }
    std::vector<const Player*> byCoins = ranked(&Player::coin);
    std::vector<const Player*> byPoints = ranked(&Player::points);
    const std::string coinRank = coinRankBody();
    const std::string stars = todayStarsBody();
    for (const auto& [connection, session] : m_sessions) {
        const Player* p = session.userId ? player(session.userId) : nullptr;
        if (!p) continue;
        for (const auto& [cmdId, body] : {std::pair<uint32_t, std::string>{kCoinRank, coinRank},
                                          {kMyRank, ownRankBody(*p, byCoins, byPoints)},
                                          {kTodayStar, stars}}) {
            LocalFrame frame;
            frame.cmdId = cmdId;
            frame.body = body;
            out.push_back({connection, std::move(frame)});
        }
    }
}

void GameProtocol::onChat(Context& c) {
    tutorial::Req_Pro_Chat request;
    std::set<int> to;
    if (!readTalk(c, "chat line", &request, &to)) return;
    // The text the client shows: Dmsg when it is not empty.
    const std::string& text = request.dmsg().empty() ? request.msg() : request.dmsg();
    auto fits = [](const std::string& t) { return t.size() <= kMaxChatBytes && plainText(t); };
    if (text.empty() || !fits(request.msg()) || !fits(request.dmsg())) {
        replyError(c, kRefusedText,
                   "a chat line is 1 to " + std::to_string(kMaxChatBytes) +
                       " bytes of text without control characters");
        return;
    }
    tutorial::Ans_Pro_Chat line;
    line.set_fromuserid(c.session.userId);
    line.set_msg(request.msg());
    line.set_fromnickname(player(c.session.userId)->nickName);
    if (request.has_dmsg()) line.set_dmsg(request.dmsg());
    *line.mutable_pubtouserid() = request.pubtouserid();
    toTable(c.out, c.session.table, to, kChat, line.SerializePartialAsString());
}

void GameProtocol::onExpression(Context& c) {
    tutorial::Req_Pro_Gift request;
    std::set<int> to;
    if (!readTalk(c, "expression", &request, &to)) return;
    tutorial::Ans_Pro_Gift expression;
    expression.set_fromuserid(c.session.userId);
    expression.set_id(request.id());
    expression.set_fromnickname(player(c.session.userId)->nickName);
    *expression.mutable_pubtouserid() = request.pubtouserid();
    toTable(c.out, c.session.table, to, kExpression, expression.SerializePartialAsString());
}

}  // namespace localserver
