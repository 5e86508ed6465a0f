// From a received body to the listener's call with its record (fresh answer
// message, parse, dispatch, copy into the record), next to a bare parse of the
// same body into a fresh message. The counter vs_bare_parse is bare parse time
// divided by the time of the whole path: 1.0 would be free handling; the goal
// is at least 0.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "AnswerContext.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "IGameServerEvent.h"
#include "ITableEvent.h"
#include "Rank.pb.h"
#include "Table.pb.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes both listener roles, so one object can receive either command's record. DoNotOptimize
// makes each record count as used, which stops the compiler from dropping the work that built it.
struct Sinks : IGameServerEvent, ITableEvent {
    void onCoinRank(RankList r) override { benchmark::DoNotOptimize(r.Msg.data()); }
    void onPlayerEnter(int, const PlayerInfo* p) override { benchmark::DoNotOptimize(p); }
};

tutorial::Ans_TablePlayerInfo tablePlayer(int userId) {
    tutorial::Ans_TablePlayerInfo p;
    p.set_seatid(1);
    p.set_userid(userId);
    p.set_nickname("player" + std::to_string(userId));
    p.set_headurl("http://head.example/" + std::to_string(userId) + ".png");
    p.set_win(12);
    p.set_loss(7);
    p.set_coin(50000);
    p.set_points(1200);
    p.set_viplv(3);
    p.set_gradelv(5);
    // Three nested gifts with ids 0 to 2 make the parse build repeated submessages as well as flat
    // fields.
    for (int i = 0; i < 3; ++i) {
        auto* g = p.add_mygiftlist();
        g->set_id(i);
        g->set_sendnum(1);
        g->set_receivenum(2);
        g->set_remainnum(3);
    }
    p.set_openid("open" + std::to_string(userId));
    return p;
}

std::string playerEnter() {
    tutorial::Ans_Pro_AddTablePlayer m;
    *m.mutable_player() = tablePlayer(700001);
    return m.SerializeAsString();
}

std::string coinRanking(int rows) {
    rank::Rsp_CoinRankList m;
    for (int i = 0; i < rows; ++i) {
        // Rows alternate between the two lists, even i into msg and odd i into msgyesterday: 20
        // rows give 10 and 10, and an odd count leaves msg one longer.
        auto* row = (i % 2 ? m.add_msgyesterday() : m.add_msg());
        row->set_nickname("player" + std::to_string(i));
        row->set_picurl("Head/" + std::to_string(1000 + i) + ".png");
        row->set_points(1000 * i);
        row->set_coin(50000 + i);
        row->set_up(i % 3);
        row->set_userid(700000 + i);
        row->set_win(i);
        row->set_viplv(i % 8);
        row->set_openid("open" + std::to_string(i));
    }
    return m.SerializeAsString();
}

// Bare must be the message type that belongs to cmdId. Nothing here checks it, and a mismatch
// would compare two different parses.
template <class Bare>
void Handle(benchmark::State& state, int cmdId, const std::string& body) {
    Sinks sinks;
    // Caches and context live across all iterations, so their setup is not timed and a later
    // dispatch meets whatever earlier ones left there.
    LinkCaches caches;
    AnswerContext context;
    context.serverId = 1;
    context.listener = &sinks;
    context.table = &sinks;
    context.caches = &caches;
    const int size = static_cast<int>(body.size());
    Clock::duration bare{}, ours{};
    for (auto _ : state) {
        // Each half has its own block, so its message is destroyed before the next clock reading
        // and both sides pay for creating and freeing it.
        auto t0 = Clock::now();
        {
            Bare m;
            benchmark::DoNotOptimize(m.ParseFromArray(body.data(), size));
        }
        auto t1 = Clock::now();
        {
            auto m = CommandTable::newAnswer(cmdId);
            if (m->ParseFromArray(body.data(), size)) CommandTable::dispatch(context, cmdId, *m);
        }
        auto t2 = Clock::now();
        bare += t1 - t0;
        ours += t2 - t1;
    }
    // A ratio of summed times, not a mean of ratios: 2 ms bare against 4 ms for the path gives
    // 0.5. A zero total yields 0 instead of a division by zero.
    state.counters["vs_bare_parse"] =
        ours.count() > 0 ? static_cast<double>(bare.count()) / static_cast<double>(ours.count()) : 0;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}

void PlayerEnter(benchmark::State& state) {
    Handle<tutorial::Ans_Pro_AddTablePlayer>(state, Cmd::kPlayerEnter, playerEnter());
}

void Ranking(benchmark::State& state) {
    Handle<rank::Rsp_CoinRankList>(state, Cmd::kCoinRank,
                                   coinRanking(static_cast<int>(state.range(0))));
}

BENCHMARK(PlayerEnter);
// The argument is the row count that Ranking reads through state.range(0).
BENCHMARK(Ranking)->Arg(20)->Arg(400);

}  // namespace
