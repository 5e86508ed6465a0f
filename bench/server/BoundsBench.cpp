// Hostile answers that fit their byte limits, on the product's path: a game
// server's body parsed as the network thread does and dispatched to the real
// table and game manager as the frame tick does, a web answer handed to its
// request object as the HTTP client does. Each prints the peak memory of the
// handling (peak_MB: live heap bytes above the start, counted by this
// program's operator new) next to the goal of 64 MB, the processor time the
// main thread spends on it (main_ms) next to the goal of 50 ms, and, as the
// baseline of the same run, what a bare parse of the same bytes builds
// (bare_parse_MB: the answer's message, a JSON tree, or libxml2's tree of the
// configuration document counted as malloc's bytes in use): the cost before
// any copy, had the bounds not refused the answer.
#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ActiveConfig.h"
#include "AnswerContext.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "FrameCodec.h"
#include "GameItem.pb.h"
#include "GameManager.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "ListBounds.h"
#include "LoadGameCfg.pb.h"
#include "Log.h"
#include "ModifyUserInfo.h"
#include "Rank.pb.h"
#include "RecommondServer.h"
#include "ReqCheapItemCfg.h"
#include "ReqGameConfig.h"
#include "Table.h"
#include "Table.pb.h"
#include "TestFrame.h"
#include "XmlDocument.h"

namespace {

std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void* counted(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    const long long now = g_live += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void uncounted(void* p) {
    if (p == nullptr) return;
    g_live -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

namespace {

// The time the calling thread spends working: on a loaded machine the wall
// clock also counts the time other programs had the processor.
struct Clock {
    using time_point = double;
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
};

double millisSince(double start) {
    return Clock::now() - start;
}

// The peak of live heap bytes while `work` runs, above what lived before, in MB.
template <class Work>
double peakMegabytes(Work&& work) {
    const long long start = g_live.load();
    g_peak = start;
    work();
    return static_cast<double>(g_peak.load() - start) / 1e6;
}

void report(benchmark::State& state, double peakMb, double mainMs, double bareMb) {
    state.counters["peak_MB"] = peakMb;
    state.counters["goal_MB"] = 64;
    state.counters["main_ms"] = mainMs;
    state.counters["goal_ms"] = 50;
    state.counters["bare_parse_MB"] = bareMb;
}

// The real sinks of a server link: the game manager and its table.
struct Sinks {
    GameManager manager;
    Table table;
    LinkCaches caches;
    AnswerContext context;
    Sinks() {
        context.serverId = 1;
        context.listener = &manager;
        context.table = &table;
        context.caches = &caches;
    }
};

// The milliseconds of one received body's parse (network thread) and
// dispatch (main thread, nothing when the parse refused it).
struct Handled {
    double netMs = 0;
    double mainMs = 0;
    bool parsed = false;
};

Handled receive(Sinks& sinks, int cmdId, const std::string& frameBody, bool gzip) {
    Handled handled;
    MsgHead head;
    head.cmdId = cmdId;
    head.flags = gzip ? MsgHead::kFlagGzip : MsgHead::kFlagBody;
    auto message = CommandTable::newAnswer(cmdId);
    auto start = Clock::now();
    handled.parsed = FrameCodec::parseBody(head, frameBody.data(), static_cast<int>(frameBody.size()),
                                           *message) == FrameCodec::BodyResult::Parsed;
    handled.netMs = millisSince(start);
    if (!handled.parsed) return handled;
    start = Clock::now();
    CommandTable::dispatch(sinks.context, cmdId, *message);
    handled.mainMs = millisSince(start);
    return handled;
}

template <class Msg>
double bareParse(const std::string& bytes) {
    return peakMegabytes([&] {
        Msg m;
        benchmark::DoNotOptimize(m.ParsePartialFromString(bytes));
    });
}

// One body received on its own: the counters of its handling.
template <class Msg>
void receiveOne(benchmark::State& state, int cmdId, const std::string& inflated) {
    const std::string frame = testing_support::gzip(inflated);
    state.counters["frame_KB"] = static_cast<double>(frame.size()) / 1e3;
    state.counters["body_KB"] = static_cast<double>(inflated.size()) / 1e3;
    for (auto _ : state) {
        Sinks sinks;
        Handled handled;
        const double peak = peakMegabytes([&] { handled = receive(sinks, cmdId, frame, true); });
        report(state, peak, handled.mainMs, bareParse<Msg>(inflated));
        state.counters["net_ms"] = handled.netMs;
        state.counters["accepted"] = handled.parsed;
    }
}

// 1,048,317 empty players in one gzip frame of about 61 KB.
void EnterTableOfEmptyPlayers(benchmark::State& state) {
    tutorial::Ans_Pro_OnEnterTable m;
    m.set_gameid(1);
    m.set_senceid(1);
    m.set_roomid(1);
    m.set_tableid(1);
    m.set_tablename("t");
    m.set_tabletype(1);
    for (int i = 0; i < 1048317; ++i) m.add_players();
    receiveOne<tutorial::Ans_Pro_OnEnterTable>(state, Cmd::kEnterTable, m.SerializePartialAsString());
}

// The largest answers the bounds let through: two rankings of 10,000 rows
// with their texts, and a game configuration of 32,768 entries in all.
void RankingsAtTheBound(benchmark::State& state) {
    rank::Rsp_CoinRankList m;
    for (int i = 0; i < 2 * ListBounds::kRankRows; ++i) {
        auto* row = i % 2 ? m.add_msgyesterday() : m.add_msg();
        row->set_nickname("player" + std::to_string(100000 + i));
        row->set_picurl("http://head.example/pictures/" + std::to_string(100000 + i) + ".png");
        row->set_points(i);
        row->set_coin(50000 + i);
        row->set_up(i % 3);
        row->set_userid(700000 + i);
        row->set_openid("open" + std::to_string(100000 + i));
    }
    receiveOne<rank::Rsp_CoinRankList>(state, Cmd::kCoinRank, m.SerializeAsString());
}

void ConfigurationAtTheBound(benchmark::State& state) {
    gamecfg::Ans_GetGameCfg m;
    m.set_gameid(1);
    m.set_serverid(1);
    for (int s = 0; s < 16; ++s) {
        auto* stage = m.mutable_stagelist()->add_stagelist();
        stage->set_id(s);
        stage->set_stageid(s);
        stage->set_type(1);
        stage->set_name("stage " + std::to_string(s));
        stage->set_isautoaward(1);
        stage->set_nextmainid(s + 1);
        stage->set_nextbranchid(0);
        stage->set_mapid(s);
        stage->set_taskawarddesc("award");
        for (int t = 0; t < ListBounds::kEntriesPerBody / 16 - 1; ++t) {
            auto* task = stage->add_tasklist();
            task->set_taskid(t);
            task->set_descr("win " + std::to_string(t) + " games");
            task->set_starlevel(1);
            task->set_nexttaskid(t + 1);
            task->set_coin(100);
            task->set_point(10);
            task->set_fare(1);
        }
    }
    receiveOne<gamecfg::Ans_GetGameCfg>(state, Cmd::kGameCfg, m.SerializeAsString());
}

std::string itemList(int items, bool update) {
    tutorial::Ans_ItemList list;
    tutorial::Ans_UpdateItem changes;
    for (int i = 0; i < items; ++i) {
        auto* item = update ? changes.add_list() : list.add_list();
        item->set_itemid(update ? -1 - i : i);
        item->set_type(1);
        item->set_amount(1);
    }
    return update ? changes.SerializeAsString() : list.SerializeAsString();
}

// A list of n items, then an update naming none of them, both gzip frames.
void ItemListThenUpdate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string list = itemList(n, false);
    const std::string update = itemList(n, true);
    const std::string listFrame = testing_support::gzip(list);
    const std::string updateFrame = testing_support::gzip(update);
    state.counters["frames_KB"] = static_cast<double>(listFrame.size() + updateFrame.size()) / 1e3;
    for (auto _ : state) {
        Sinks sinks;
        Handled first, second;
        const double peak = peakMegabytes([&] {
            first = receive(sinks, Cmd::kPropList, listFrame, true);
            second = receive(sinks, Cmd::kPropNotify, updateFrame, true);
        });
        report(state, peak, std::max(first.mainMs, second.mainMs),
               bareParse<tutorial::Ans_ItemList>(list));
        state.counters["net_ms"] = std::max(first.netMs, second.netMs);
    }
}

// The cached items patched by an update, both of n items, straight into the
// manager (past any bound): the lookup by id alone.
void ItemUpdateLookup(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PropItemList cached;
    PropUpdateItem changes;
    for (int i = 0; i < n; ++i) {
        cached.List.push_back(PropItemInfo{i, 1, 1});
        changes.List.push_back(PropItemInfo{n - 1 - i, 2, 2});
    }
    for (auto _ : state) {
        GameManager manager;
        manager.onPropList(cached);
        double mainMs = 0;
        const double peak = peakMegabytes([&] {
            const auto start = Clock::now();
            manager.onPropUpdate(changes);
            mainMs = millisSince(start);
        });
        report(state, peak, mainMs, 0);
    }
}

// The tree of a bare parse of the body: a JSON tree, or for the XML
// document the libxml2 tree (its memory counted by malloc).
double bareJson(const std::string& body) {
    return peakMegabytes([&] {
        Json::Value root;
        std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        benchmark::DoNotOptimize(reader->parse(body.data(), body.data() + body.size(), &root, nullptr));
    });
}

double bareXml(const std::string& body) {
    const std::size_t before = mallinfo2().uordblks;
    engine::XmlDoc doc = engine::parseXmlDocument(body.data(), body.size(), "bare");
    return static_cast<double>(mallinfo2().uordblks - before) / 1e6;
}

// A 4 MiB web answer of about a million empty entries, handed to the request
// object as the HTTP client hands it over.
template <class Request>
void WebAnswer(benchmark::State& state, const std::string& head, const std::string& tail,
               void (Request::*answer)(engine::HttpClient*, engine::HttpResponse*),
               const std::string& entry = "{},", double (*bare)(const std::string&) = bareJson) {
    std::string body = head;
    const std::size_t room = 4 * 1024 * 1024 - head.size() - tail.size();
    while (body.size() + entry.size() <= head.size() + room) body += entry;
    if (entry.back() == ',') body.back() = ' ';
    body += tail;
    state.counters["entries"] = static_cast<double>((body.size() - head.size()) / entry.size());
    for (auto _ : state) {
        GameManager manager;
        auto* object = new Request();
        object->setWebCallBack(&manager);
        auto* request = new engine::HttpRequest;
        double mainMs = 0;
        const double peak = peakMegabytes([&] {
            engine::HttpResponse response(request, true, 200,
                                          std::vector<char>(body.begin(), body.end()), "");
            const auto start = Clock::now();
            (object->*answer)(nullptr, &response);
            mainMs = millisSince(start);
        });
        request->release();
        object->release();
        report(state, peak, mainMs, bare(body));
    }
}

void Activities(benchmark::State& state) {
    WebAnswer<ActiveConfig>(state, "[", "]", &ActiveConfig::onConfigBack);
}
void RecommendedServers(benchmark::State& state) {
    WebAnswer<RecommondServer>(state, "{\"ret\":1,\"data\":[", "]}", &RecommondServer::onRecommondBack);
}
void CheapItems(benchmark::State& state) {
    WebAnswer<ReqCheapItemCfg>(state, "{\"ret\":1,\"items\":[", "]}", &ReqCheapItemCfg::onCallBack);
}
void Profile(benchmark::State& state) {
    WebAnswer<ModifyUserInfo>(state, "{\"ret\":0,\"msg\":\"ok\",\"pad\":[", "]}",
                              &ModifyUserInfo::onModifyBack);
}

void ConfigurationDocument(benchmark::State& state) {
    WebAnswer<ReqGameConfig>(state, "<c>", "</c>", &ReqGameConfig::onServerBack, "<a/>", bareXml);
}

// The log as the desktop host has it: every line formatted, written nowhere.
struct QuietLog {
    QuietLog() { engine::setLogSink([](std::string_view) {}); }
} const kQuietLog;

BENCHMARK(EnterTableOfEmptyPlayers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RankingsAtTheBound)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ConfigurationAtTheBound)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ItemListThenUpdate)->Arg(102400)->Arg(524160)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ItemUpdateLookup)->Arg(102400)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Activities)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RecommendedServers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheapItems)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Profile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ConfigurationDocument)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
