// Parsing of representative received bodies, plain and gzip. Each body is
// measured four ways, side by side, all in bytes of the plain body per second:
//   parse        - a bare ParseFromArray, the plain body path and the reference
//   gzip         - the gzip body helper (inflate with its checks, then parse)
//   inflate      - zlib's inflate alone of the same gzip bytes
//   inflate+parse- both references back to back
// so gzip against inflate+parse is the cost of the helper's checks.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <functional>
#include <string>

#include "LoadGameCfg.pb.h"
#include "ProtoUtil.h"
#include "Rank.pb.h"
#include "Table.pb.h"

namespace {

// The seat feeds the ids, names and addresses, so two players have the same shape but different
// strings: seat 1 gets user id 100001, 121 wins and "player name 1".
void fillPlayer(tutorial::Ans_TablePlayerInfo& p, int seat) {
    p.set_seatid(seat);
    p.set_userid(100000 + seat);
    p.set_nickname("player name " + std::to_string(seat));
    p.set_headurl("http://127.0.0.1/head/" + std::to_string(seat) + ".png");
    p.set_isadmin(0);
    p.set_win(120 + seat);
    p.set_loss(80);
    p.set_equal(7);
    p.set_esc(1);
    p.set_coin(123456);
    p.set_points(3456);
    p.set_sex(seat % 2);
    p.set_achieveid(12);
    p.set_gameboxid(0);
    p.set_viplv(3);
    p.set_gradelv(5);
    p.set_curacitveval(77);
    p.set_matchpoints(1500);
    p.set_matchrank(-1);
    p.set_matchweekrank(-1);
    p.set_gamegold(10);
    // Nested messages add a length-prefixed level to the parse; gift g = 3 gets id 4, 3 sent and 6
    // received.
    for (int g = 0; g < 4; ++g) {
        auto* gift = p.add_mygiftlist();
        gift->set_id(g + 1);
        gift->set_sendnum(g);
        gift->set_receivenum(2 * g);
        gift->set_remainnum(5);
    }
    p.set_picurl2("http://127.0.0.1/head2/" + std::to_string(seat) + ".png");
    p.set_thirdintextra(0);
    p.set_glamourval(42);
    p.set_openid("openid-" + std::to_string(seat));
    p.set_plattype(1);
}

// Builds the small body, one table with two seated players, and returns it serialized.
std::string enterTableAnswer() {
    tutorial::Ans_Pro_OnEnterTable m;
    m.set_gameid(5);
    m.set_senceid(1);
    m.set_roomid(2);
    m.set_tableid(17);
    m.set_tablename("table 17");
    m.set_tabletype(1);
    // add_players appends an element and returns a pointer to it that m still owns, so fillPlayer
    // writes straight into the message and nothing is copied or freed here.
    fillPlayer(*m.add_players(), 0);
    fillPlayer(*m.add_players(), 1);
    return platmsg::serializeRequest(m);
}

// Builds fifty flat rows, so the cost lies in one repeated message with many short strings. Points
// and coins fall with the index, as in a sorted ranking: row 49 has 90000 - 637 = 89363 points.
std::string rankingList() {
    rank::Rsp_CoinRankList m;
    for (int i = 0; i < 50; ++i) {
        auto* row = m.add_msg();
        row->set_nickname("ranked player " + std::to_string(i));
        row->set_picurl(std::to_string(i % 10));
        row->set_points(90000 - 13 * i);
        row->set_coin(5000000 - 7919 * i);
        // Cycles through -2, -1, 0, 1, 2, so the rows carry negative, zero and positive values.
        row->set_up(i % 5 - 2);
        row->set_userid(200000 + i);
        row->set_win(300 - i);
        row->set_loss(100 + i);
        row->set_equal(i % 7);
        row->set_achieveid(i % 4);
        row->set_sex(i % 2);
        row->set_viplv(i % 6);
        row->set_picurl2("http://127.0.0.1/head/" + std::to_string(200000 + i) + ".png");
        row->set_thirdintextra(0);
        row->set_openid("openid-" + std::to_string(200000 + i));
    }
    return platmsg::serializeRequest(m);
}

// Shared by the daily and payment lists below. The type cycles through 1 to 3 while the subtype
// keeps the index: i = 7 gives type 2, subtype 7 and num 71.
void fillGoods(gamecfg::FirstWeekPackageMsg& g, int i) {
    g.set_type(1 + i % 3);
    g.set_subtype(i);
    g.set_num(10 * i + 1);
    g.set_desc("reward item " + std::to_string(i));
}

// Fills a deeply nested configuration from loop counters alone, with no random input, so that the
// body has the same content on every run and timings can be compared between runs.
std::string gameConfigAnswer() {
    gamecfg::Ans_GetGameCfg m;
    m.set_gameid(5);
    m.set_serverid(3);
    for (int i = 0; i < 6; ++i) {
        auto* t = m.add_ttlist();
        // The accessor ends in an underscore because typeid is a C++ keyword.
        t->set_typeid_(i + 1);
        t->set_playernumupper(2);
        t->set_playernumlower(2);
        t->set_entercoinupper(-1);
        t->set_entercoinlower(1000 * i);
        t->set_sitdowncoinupper(-1);
        t->set_sitdowncoinlower(1000 * i);
        t->set_playcoinupper(-1);
        t->set_playcoinlower(500 * i);
        t->set_tipcoin(10 * i);
        t->set_blind(100 * i);
        t->set_extra("{}");
    }
    for (int i = 0; i < 5; ++i) {
        auto* g = m.add_ptglist();
        g->set_typeid_(i);
        g->set_seconds(600 * (i + 1));
        g->set_coins(100 * (i + 1));
    }
    auto* bg = m.mutable_bgcfg();
    bg->set_triggercoin(500);
    bg->set_coins(1000);
    bg->set_fixedcount(3);
    bg->set_extracount(2);
    bg->set_extraplay(5);
    for (int i = 0; i < 3; ++i) {
        bg->add_delaytimes(60 * i);
        bg->add_vipdelaytimes(30 * i);
    }
    // Seven days, each with one fwlist entry of two packages and one dalist entry of one. The
    // offset of 7 keeps the two packages apart: day 3 gets subtypes 3 and 10.
    for (int d = 1; d <= 7; ++d) {
        auto* fw = m.add_fwlist();
        fw->set_day(d);
        fw->set_coins(1000 * d);
        fw->set_fare(d);
        fw->set_gamegold(0);
        fillGoods(*fw->add_package(), d);
        fillGoods(*fw->add_package(), d + 7);
        auto* da = m.add_dalist();
        da->set_attday(d);
        da->set_coins(500 * d);
        da->set_points(10 * d);
        // Integer division, so days 1 and 2 get 0, days 3 to 5 get 1 and the last two get 2.
        da->set_fare(d / 3);
        da->set_vipcoins(1000 * d);
        da->set_vippoints(20 * d);
        da->set_vipfare(d / 2);
        fillGoods(*da->add_package(), d);
    }
    // One loop fills five separate lists with ten entries each. Mixing the add calls does not
    // change the order inside a list, and serialization writes each repeated field on its own.
    for (int i = 0; i < 10; ++i) {
        auto* t = m.add_ptlist();
        t->set_sceneid(1 + i % 3);
        t->set_taskid(i);
        t->set_playcount(5 * i);
        t->set_coins(200 * i);
        t->set_fare(i % 2);
        t->set_nexttaskid(i + 1);
        // Equals the playcount of the following entry: i = 2 has playcount 10 here and 15 as the
        // next, which is what i = 3 sets.
        t->set_nextplaycount(5 * i + 5);
        auto* g = m.add_gptlist();
        g->set_sceneid(1);
        g->set_taskid(i);
        g->set_tasktype(i % 4);
        g->set_name("party task " + std::to_string(i));
        g->set_desc("win " + std::to_string(i + 1) + " games in a row");
        g->set_rate(50);
        g->set_coins(300);
        g->set_points(3);
        g->set_fare(0);
        auto* title = m.add_titlelist();
        title->set_titlelevel(i);
        title->set_titlename("title " + std::to_string(i));
        title->set_titlepoints(1000 * i);
        auto* grade = m.add_gradelist();
        grade->set_activelevel(i);
        grade->set_activeval(100 * i);
        grade->set_activeaward(50 * i);
        grade->set_activename("grade " + std::to_string(i));
        auto* mp = m.add_matchpgradelist();
        mp->set_level(i);
        mp->set_minpoints(200 * i);
        mp->set_name("match grade " + std::to_string(i));
    }
    for (int i = 0; i < 30; ++i) {
        auto* a = m.add_achievelist();
        a->set_id(i);
        a->set_achievetype(i % 5);
        a->set_achievesubtype(i % 3);
        a->set_showtype(1);
        a->set_name("achievement " + std::to_string(i));
        a->set_desc("do the thing number " + std::to_string(i));
        a->set_neednum(10 * i);
        // Chains each achievement to the one before it; the first has no predecessor and stores
        // -1.
        a->add_depends(i - 1);
        a->set_isautoaward(0);
        a->set_picid("ach_" + std::to_string(i));
        a->set_coins(100);
        a->set_points(1);
        a->set_fares(0);
    }
    auto* pt = m.mutable_ptask();
    pt->set_playcount(20);
    pt->set_vipplaycount(15);
    for (int i = 0; i < 5; ++i) {
        auto* g = pt->add_taskgiving();
        g->set_sceneid(i + 1);
        g->set_coins(1000);
        g->set_fare(1);
    }
    for (int s = 0; s < 20; ++s) {
        // mutable_stagelist creates the submessage on the first pass and returns the same one
        // afterwards, so the stages collect in a single list.
        auto* stage = m.mutable_stagelist()->add_stagelist();
        stage->set_id(s);
        stage->set_stageid(100 + s);
        stage->set_type(s % 2);
        stage->set_name("stage " + std::to_string(s));
        stage->set_isautoaward(1);
        for (int a = 0; a < 2; ++a) {
            auto* award = stage->add_award();
            award->set_type(a);
            award->set_num(100);
        }
        stage->set_nextmainid(s + 1);
        stage->set_nextbranchid(0);
        stage->set_mapid(s % 4);
        // Three tasks for each of twenty stages make sixty nested messages with two formatted
        // strings apiece.
        for (int t = 0; t < 3; ++t) {
            auto* task = stage->add_tasklist();
            task->set_taskid(t);
            task->set_descr("capture the flag within " + std::to_string(30 + t) + " moves");
            task->set_starlevel(t + 1);
            task->set_nexttaskid(t + 1);
            task->set_coin(100);
            task->set_point(1);
            task->set_fare(0);
            task->set_limits("steps<=" + std::to_string(30 + t));
        }
        stage->set_taskawarddesc("three stars: 300 coins");
    }
    auto* pm = m.mutable_pmcfg();
    pm->set_daymaxnum(5);
    pm->set_lowusercoin(1000);
    for (int i = 0; i < 5; ++i) {
        auto* p = pm->add_perinfos();
        p->set_num(i + 1);
        p->set_consume(100 * (i + 1));
    }
    for (int i = 0; i < 10; ++i) {
        auto* g = m.mutable_giftcfg()->add_giftlist();
        g->set_id(i);
        g->set_name("gift " + std::to_string(i));
        g->set_coin(10 * i);
        g->set_point(i);
        g->set_fare(0);
    }
    for (int i = 0; i < 5; ++i) {
        auto* w = m.mutable_continuewincfg()->add_continuewinlist();
        w->set_times(i + 2);
        w->set_coin(100 * i);
        w->set_point(i);
        w->set_fare(0);
    }
    for (int i = 0; i < 6; ++i) {
        auto* p = m.mutable_payawardcfg()->add_pawardlist();
        p->set_payid(i);
        p->set_paynum(6 * (i + 1));
        // True for the first entry alone.
        p->set_isfirstpay(i == 0);
        p->set_coin(10000 * (i + 1));
        p->set_point(0);
        p->set_fares(i);
        p->set_gamegold(0);
        fillGoods(*p->add_package(), i);
    }
    return platmsg::serializeRequest(m);
}

// Compresses the plain body once, before any timing, so that the gzip and inflate benchmarks read
// identical bytes.
std::string gzip(const std::string& data) {
    z_stream zs{};
    // Adding 16 to the window bits selects a gzip header and trailer instead of the zlib wrapper;
    // inflateOnly has to use the same setting.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound depends on the parameters just set, so it comes after the init. Its upper limit
    // lets a single deflate call with Z_FINISH write the whole stream.
    std::string out(deflateBound(&zs, data.size()), '\0');
    // zlib declares the input pointer without const but does not write through it, so the cast
    // leaves data unchanged.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts the buffer from the upper limit down to the bytes really written.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// zlib alone, into a buffer of the known size: the floor for any gzip path.
bool inflateOnly(const std::string& gz, std::string& out) {
    // The caller sizes out to the plain body beforehand; this function never resizes it, so a
    // buffer that is too short yields false.
    z_stream zs{};
    inflateInit2(&zs, MAX_WBITS + 16);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    zs.avail_in = static_cast<uInt>(gz.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    // With room for the full output, Z_FINISH completes in one call. Z_STREAM_END is returned only
    // after the gzip trailer, its checksum and length, has matched too.
    const int rc = inflate(&zs, Z_FINISH);
    // Runs whatever the result was, so the inflate state is freed on failure as well; rc is kept
    // for the return.
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

// M must be the message type that plain was serialized from. All four benchmarks report against
// the plain size, even those that read compressed bytes, so their rates compare directly.
template <class M>
void registerBody(const char* name, const std::string& plain) {
    const std::string gz = gzip(plain);
    const auto bytes = static_cast<int64_t>(plain.size());
    const std::string base = std::string(name) + "/";

    // The lambdas capture the bodies by value because they run long after this function has
    // returned and its locals are gone.
    benchmark::RegisterBenchmark((base + "parse").c_str(), [plain, bytes](benchmark::State& st) {
        // One message serves all iterations: each parse clears it first but can reuse memory it
        // already holds, so the loop measures repeated parsing rather than first-time allocation.
        M msg;
        for (auto _ : st) {
            if (!msg.ParseFromArray(plain.data(), static_cast<int>(plain.size()))) {
                st.SkipWithError("parse failed");
            }
        }
        st.SetBytesProcessed(st.iterations() * bytes);
        st.counters["body_bytes"] = static_cast<double>(bytes);
    });
    benchmark::RegisterBenchmark((base + "gzip").c_str(), [gz, bytes](benchmark::State& st) {
        M msg;
        for (auto _ : st) {
            if (!platmsg::parseGzipBody(msg, gz.data(), gz.size())) {
                st.SkipWithError("gzip body failed");
            }
        }
        st.SetBytesProcessed(st.iterations() * bytes);
        // The compressed size is shown as a counter only; read against body_bytes of the parse
        // run, it gives the compression ratio.
        st.counters["gzip_bytes"] = static_cast<double>(gz.size());
    });
    benchmark::RegisterBenchmark((base + "inflate").c_str(), [gz, bytes](benchmark::State& st) {
        // Allocated once, outside the loop, so the time for inflate does not include getting the
        // output buffer.
        std::string out(static_cast<std::size_t>(bytes), '\0');
        for (auto _ : st) {
            if (!inflateOnly(gz, out)) {
                st.SkipWithError("inflate failed");
            }
            // Keeps the compiler from treating the inflated bytes as unused.
            benchmark::DoNotOptimize(out.data());
        }
        st.SetBytesProcessed(st.iterations() * bytes);
    });
    benchmark::RegisterBenchmark(
        (base + "inflate+parse").c_str(), [gz, bytes](benchmark::State& st) {
            std::string out(static_cast<std::size_t>(bytes), '\0');
            M msg;
            for (auto _ : st) {
                // The short circuit parses only what was inflated completely; out keeps the plain
                // size throughout, so out.size() is the right length for the parser.
                if (!inflateOnly(gz, out) ||
                    !msg.ParseFromArray(out.data(), static_cast<int>(out.size()))) {
                    st.SkipWithError("inflate or parse failed");
                }
            }
            st.SetBytesProcessed(st.iterations() * bytes);
        });
}

// Initializing this constant runs the registrations during static initialization, before main
// starts the benchmarks. The bodies are built and compressed here too, outside any timed loop.
// Each template argument has to match the type its builder serializes.
const bool registered = [] {
    registerBody<tutorial::Ans_Pro_OnEnterTable>("enter_table_2_players", enterTableAnswer());
    registerBody<rank::Rsp_CoinRankList>("coin_ranking_50_rows", rankingList());
    registerBody<gamecfg::Ans_GetGameCfg>("game_config_full", gameConfigAnswer());
    return true;
}();

}  // namespace
