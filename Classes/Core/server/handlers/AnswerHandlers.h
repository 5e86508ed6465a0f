#pragma once

#include <type_traits>
#include <utility>

#include "AnswerContext.h"
#include "Normal.pb.h"
#include "IGameServerEvent.h"
#include "ITableEvent.h"
#include "RecordCopy.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google
namespace test {
class Ans_Login;
class Ans_Pro_GetUserInfo;
class Ans_RecommendServer;
}  // namespace test
namespace tutorial {
class Ans_DoDailyAtt;
class Ans_NotifyReady;
class Ans_NotifyTrusteeship;
class Ans_Pro_AddTablePlayer;
class Ans_Pro_DelTablePlayer;
class Ans_Pro_GetTableListInfo;
class Ans_Pro_NotifySitDown;
class Ans_Pro_NotifyStandUp;
class Ans_Pro_OnEnterTable;
class Ans_Pro_TablePlayerInfoChange;
class EmptyBody;
class PlayTimeGiftBagGivingMsg;
class PlayTimeGiftBagQueryMsg;
class Pro_GameMsg;
}  // namespace tutorial
namespace proto {
class Rsp_GetMyContinueWinMsg;
class Rsp_StageIsOpenMsg;
}  // namespace proto
namespace rank {
class Rsp_PayCoinAwardMsg;
}
namespace match {
class Ans_MultMatchInfo;
}

// The answer handlers of a server link. Most answers take one shape: copy the
// message into its record and hand it to one callback of the listener or the
// table; `forward` is that shape, driven by the callback's own signature. The
// handlers below it are the answers that do more (caches, two sinks, a number
// picked out of the answer). None interprets a code or an amount; a sink that
// is not set is skipped.
//
// Threads: main thread only (the frame tick).
namespace answers {

// Which number goes before the record when a callback takes one.
enum class Lead { ServerId, Extra };

template <class T>
struct Callback;
template <class Sink_, class R>
struct Callback<void (Sink_::*)(R)> {
    using Sink = Sink_;
    using Record = std::decay_t<R>;
    static constexpr bool lead = false;
};
template <class Sink_, class R>
struct Callback<void (Sink_::*)(int, R)> {
    using Sink = Sink_;
    using Record = std::decay_t<R>;
    static constexpr bool lead = true;
};
template <class Sink_>
struct Callback<void (Sink_::*)()> {
    using Sink = Sink_;
    using Record = void;
    static constexpr bool lead = false;
};

template <class Sink>
Sink* sinkOf(const AnswerContext& c) {
    if constexpr (std::is_same_v<Sink, IGameServerEvent>) return c.listener;
    else return c.table;
}

// Copies the answer into the callback's record and calls it (a notice without
// a record only calls). The message is the dispatch's to free afterwards: a
// record copy that takes a mutable message moves its content out.
template <class Msg, auto Call, Lead lead = Lead::ServerId>
void forward(AnswerContext& c, Msg& message) {
    using CB = Callback<decltype(Call)>;
    auto* sink = sinkOf<typename CB::Sink>(c);
    if (sink == nullptr) return;
    if constexpr (std::is_void_v<typename CB::Record>) {
        (sink->*Call)();
    } else {
        typename CB::Record record;
        copyRecord(message, record);
        if constexpr (CB::lead)
            (sink->*Call)(lead == Lead::ServerId ? c.serverId : c.extra, std::move(record));
        else
            (sink->*Call)(std::move(record));
    }
}

// A table action answered with a code and the server's text.
template <void (ITableEvent::*Call)(int, int, std::string)>
void tableResult(AnswerContext& c, const tutorial::Ans_NormalReturn& message) {
    if (c.table) (c.table->*Call)(c.serverId, message.retcode(), message.retmsg());
}

// Account and profile.
void onLoginBack(AnswerContext& c, const test::Ans_Login& message);
void onLogoutBack(AnswerContext& c, const tutorial::Ans_NormalReturn& message);
// The title-setting result; the server's answers to it are not registered, so
// no command reaches it.
void onSetAchieve(AnswerContext& c, const tutorial::Ans_NormalReturn& message);
void onUserinfoBack(AnswerContext& c, const test::Ans_Pro_GetUserInfo& message);
void onRecommendServer(AnswerContext& c, const test::Ans_RecommendServer& message);
void onTableListBack(AnswerContext& c, const tutorial::Ans_Pro_GetTableListInfo& message);

// Table.
// Takes the players and lookers of the message over into the link's cache.
void onEnterTable(AnswerContext& c, tutorial::Ans_Pro_OnEnterTable& message);
void onPlayerEnter(AnswerContext& c, const tutorial::Ans_Pro_AddTablePlayer& message);
void onPlayerUpdate(AnswerContext& c, const tutorial::Ans_Pro_TablePlayerInfoChange& message);
void onPlayerLeave(AnswerContext& c, const tutorial::Ans_Pro_DelTablePlayer& message);
void onPlayerSitDown(AnswerContext& c, const tutorial::Ans_Pro_NotifySitDown& message);
void onPlayerStandUp(AnswerContext& c, const tutorial::Ans_Pro_NotifyStandUp& message);
void onTrustee(AnswerContext& c, const tutorial::Ans_NotifyTrusteeship& message);
void onPlayerReady(AnswerContext& c, const tutorial::Ans_NotifyReady& message);
void onGameStart(AnswerContext& c, const tutorial::EmptyBody& message);
void onGameEnd(AnswerContext& c, const tutorial::EmptyBody& message);
void onGameDetail(AnswerContext& c, const tutorial::Pro_GameMsg& message);

// Services.
void onGetTimeGift(AnswerContext& c, const tutorial::PlayTimeGiftBagGivingMsg& message);
void onQueryTimeGift(AnswerContext& c, const tutorial::PlayTimeGiftBagQueryMsg& message);
void onKeepLogin(AnswerContext& c, const tutorial::Ans_DoDailyAtt& message);
void onStageIsopen(AnswerContext& c, const proto::Rsp_StageIsOpenMsg& message);
void onContinueWin(AnswerContext& c, const proto::Rsp_GetMyContinueWinMsg& message);

// Ranks and matches.
void onPaycoinAward(AnswerContext& c, const rank::Rsp_PayCoinAwardMsg& message);
void onMultMatchInfo(AnswerContext& c, const match::Ans_MultMatchInfo& message);

// The merge of a partial player record (command 211) into the cached one:
// false, with nothing changed, for a user who is not cached or a delta that
// does not parse. The user id of the cached record stays what it was.
bool mergePlayer(LinkCaches& caches, int userId, const std::string& delta,
                 tutorial::Ans_TablePlayerInfo& merged);

}  // namespace answers
