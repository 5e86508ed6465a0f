// Writes the seeds that are protocol bytes into a corpus folder given as the
// argument: for fuzz_answers one record per answer sample (and a table's
// players with a change after them), for fuzz_gzip a few samples in each way
// a body is read, for fuzz_game a whole game and a reconnect, for
// fuzz_placement the system placement in a slot in use and a deleted one. Run
// by hand when a schema, the catalogue or a target's input layout changes:
//   build-fuzz/tests/fuzz/fuzz_seed_writer tests/fuzz/corpus
#include <google/protobuf/message_lite.h>
#include <zlib.h>

#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "AnswerSamples.h"
#include "ChessLayout.h"
#include "CommandTable.h"
#include "JunQi.pb.h"

namespace {

// Set once by main before anything is written. Only the target folders under it are created, so
// the corpus folder itself must already exist.
std::string g_out;

// An existing seed of the same name is overwritten, so a second run refreshes the corpus in place.
// The result of fclose is checked as well, because buffered bytes may only fail to reach the disk
// there.
void write(const std::string& target, const std::string& name, const std::string& bytes) {
    const std::string folder = g_out + "/" + target;
    // The result is ignored because the folder is usually there from an earlier run; if it could
    // not be made, the fopen below fails and aborts.
    mkdir(folder.c_str(), 0755);
    FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f))
        std::abort();
}

std::string gzip(const std::string& plain) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // zlib wrapper.
    if (deflateInit2(&zs, 9, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        std::abort();
    // Sized for the worst case up front, since the single deflate call must reach Z_STREAM_END
    // without more room; the string is cut to total_out afterwards.
    std::string out(deflateBound(&zs, plain.size()) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END) std::abort();
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// The counterpart of fuzzing::Input::chunk: a two-byte length, low byte first, then the bytes. A
// text of 300 bytes starts with 0x2c 0x01. The text must stay within 65535 bytes, or the length
// wraps and the reader takes the remainder for further records.
std::string chunk(const std::string& bytes) {
    return std::string(1, static_cast<char>(bytes.size() & 0xff)) +
           static_cast<char>(bytes.size() >> 8 & 0xff) + bytes;
}

// Seeds carry a command's position in a list, not its id. An id missing from the list stops the
// run, so no seed is written that points at another command.
int indexIn(const std::vector<int>& ids, int cmdId) {
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == cmdId) return static_cast<int>(i);
    std::abort();
}

std::string sampleBody(int cmdId) {
    for (const AnswerSample& s : answerSamples())
        if (s.cmdId == cmdId) return s.body;
    std::abort();
}

// A game record of fuzz_game: the index of the game command and its body.
std::string gameRecord(int index, const google::protobuf::MessageLite& m) {
    // The target takes this byte modulo its 13 ids, so an index of 0 to 12 selects exactly that
    // entry.
    return std::string(1, static_cast<char>(index)) + chunk(m.SerializeAsString());
}

JunQi::ChessInfo* piece(JunQi::ChessInfo* c, int code, int camp, int x, int y) {
    c->set_chessid(code);
    c->set_camp(camp);
    c->set_srcx(x);
    c->set_srcy(y);
    c->set_status(0);
    return c;
}

void writeGameSeeds() {
    // The indices of the target's ids: 1000 0, 1001 1, 1002 2, 2002 3, 2003 4,
    // 3001 5, 3002 6, 3003 7, 3004 8, 3005 9, 4000 10, 4001 11.
    JunQi::Ans_EnterGame enter;
    enter.set_tablestatus(0);
    enter.set_dizhu(10);
    for (int seat : {0, 1}) {
        auto* s = enter.add_seatinfo();
        s->set_userid(seat == 0 ? 0 : 77);
        s->set_seatid(seat);
        s->set_playercamp(seat);
    }
    JunQi::Ans_PlayerReady ready;
    ready.set_seatid(1);
    JunQi::Ans_Layout layout;
    layout.set_seatid(1);
    // Codes cycle through 1 to 12 while the cells fill rows 6 to 10 from the left: i = 0 gives
    // code 1 at (0, 6), i = 24 gives code 1 again at (4, 10).
    for (int i = 0; i < 25; ++i) piece(layout.add_chessinfos(), 1 + i % 12, 1, i % 5, 6 + i / 5);
    JunQi::Ans_GameBegin begin;
    begin.set_isbegin(1);
    begin.set_curplayer(0);
    begin.set_banker(0);
    JunQi::Ans_PlayChess move;
    move.set_seatid(0);
    move.set_result(1);
    move.set_nextseatid(1);
    // The path holds both ends of the move, so it has to agree with the source and destination set
    // below.
    for (int y : {4, 5}) {
        auto* p = move.add_path();
        p->set_x(0);
        p->set_y(y);
    }
    move.set_srcx(0);
    move.set_srcy(4);
    move.set_disx(0);
    move.set_disy(5);
    piece(move.mutable_backchess(), 5, 0, 0, 5);
    JunQi::Ans_ShowJunqi flag;
    flag.set_isshow(1);
    flag.set_junqix1(1);
    flag.set_junqiy1(0);
    JunQi::FinishGame offer;
    offer.set_seatid(1);
    offer.set_type(1);
    JunQi::ConfirmFinish answer;
    answer.set_seatid(1);
    answer.set_isfinish(0);
    JunQi::PlaySituation notice;
    notice.set_type(1);
    notice.set_msg("Player is away from the game; their clock runs on.");
    JunQi::Ans_Result result;
    result.set_seatid(0);
    result.set_iswin(1);
    result.set_resultinfo(1);
    result.set_playcount(12);
    piece(result.add_leftchess(), 3, 1, 2, 7);
    result.set_qiuhenums(0);
    result.set_timeoutnums(0);
    result.set_coins(10);
    result.set_points(3);
    JunQi::Ans_Replay replay;
    replay.set_gameendtime("2026-12-30 08:00:00");
    replay.set_armynickname("Bob");
    replay.set_result(1);
    replay.set_camp(0);
    // One character for each of the 60 board cells.
    replay.set_chessboard(std::string(60, '1'));
    auto* a = replay.add_actions();
    a->set_action(0);
    a->set_step(1);
    a->set_result("1");
    a->set_startx(0);
    a->set_starty(4);
    a->set_endx(0);
    a->set_endy(5);

    // The target subtracts 1 from the first byte, so 1 puts the local player in seat 0. The eleven
    // records fit the twelve it reads from one input.
    write("fuzz_game", "whole-game",
          std::string(1, '\1') + gameRecord(1, enter) + gameRecord(0, ready) +
              gameRecord(3, layout) + gameRecord(4, begin) + gameRecord(5, move) +
              gameRecord(6, flag) + gameRecord(7, offer) + gameRecord(8, answer) +
              gameRecord(9, notice) + gameRecord(10, result) + gameRecord(11, replay));

    JunQi::Ans_PlayerInfo back;
    back.set_tablestatus(2);
    back.set_userid(0);
    back.set_seatid(1);
    back.set_camp(1);
    // Even i gives camp 0 in rows 0 to 4, odd i gives camp 1 six rows further on, so no two pieces
    // share a cell: i = 7 is code 8 of camp 1 at (2, 7).
    for (int i = 0; i < 25; ++i)
        piece(back.add_chess(), 1 + i % 12, i % 2, i % 5, i / 5 + (i % 2) * 6);
    back.set_curplayer(1);
    back.set_steps(20);
    back.set_gametime(300);
    back.set_qiuhenums(1);
    back.set_timeoutnums(2);
    back.set_curcountstime(15);
    // First byte 2 means seat 1, the same seat the reconnect message names.
    write("fuzz_game", "reconnect",
          std::string(1, '\2') + gameRecord(1, enter) + gameRecord(2, back) + gameRecord(5, move));
}

void writePlacementSeeds() {
    std::string pieces, swapped;
    for (int i = 0; i < 30; ++i)
        pieces += std::to_string(ChessLayout::defaultCode(i / 6, i % 6)) + " | ";
    // Columns a and b of row 5 exchanged: another whole set.
    int codes[30];
    for (int i = 0; i < 30; ++i) codes[i] = ChessLayout::defaultCode(i / 6, i % 6);
    // Entries run column by column, six to a column, so index 5 is column 0, row 5 and index 11 is
    // column 1, row 5. Swapping keeps the count of each code.
    std::swap(codes[5], codes[11]);
    for (int c : codes) swapped += std::to_string(c) + " | ";
    // The target reads chunks by position: flags, names, default name, then slots 1 to 3. The
    // middle flag 0 marks slot 2 as deleted although its pieces are still stored.
    write("fuzz_placement", "slots",
          chunk("1 | 0 | 1 | ") + chunk("Attack | Old | Defend | ") + chunk("Defend") +
              chunk(pieces) + chunk(swapped) + chunk(swapped));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    g_out = argv[1];

    // The same orders the fuzz targets build.
    std::vector<int> handled, typed;
    // The order of both lists matters: a position in them becomes a seed byte, so after a
    // reordering the old seeds select other commands.
    for (const CommandTable::Command& c : CommandTable::commands())
        if (c.answer && c.handle) handled.push_back(c.cmdId);
    for (int cmdId : CommandTable::registrationList())
        if (CommandTable::newAnswer(cmdId)) typed.push_back(cmdId);

    // The body is compressed before chunk() measures it, so the length counts the bytes actually
    // stored.
    auto record = [&](int cmdId, bool gzipped, const std::string& body) {
        return std::string(1, static_cast<char>(indexIn(handled, cmdId))) +
               static_cast<char>(gzipped ? 1 : 0) + static_cast<char>(7) +
               chunk(gzipped ? gzip(body) : body);
    };
    // A sample whose command is not in the handled list aborts the run in indexIn.
    for (const AnswerSample& s : answerSamples())
        write("fuzz_answers", std::to_string(s.cmdId), record(s.cmdId, false, s.body));
    write("fuzz_answers", "table",
          record(200, false, sampleBody(200)) + record(210, true, sampleBody(210)) +
              record(211, false, sampleBody(211)) + record(212, false, sampleBody(212)));

    // Each seed is a type index, a mode byte from 0 to 3, a chunk used only by the merge seed, and
    // a body without a length that runs to the end.
    for (int cmdId : {100, 102, 200, 210, 211, 302, 300, 600}) {
        const std::string body = sampleBody(cmdId);
        const std::string type(1, static_cast<char>(indexIn(typed, cmdId)));
        const std::string name = std::to_string(cmdId);
        // The mode is added as a char: a "\0" string literal would append nothing and shift the
        // rest of the layout.
        write("fuzz_gzip", name + "-gzip", type + '\0' + chunk("") + gzip(body));
        write("fuzz_gzip", name + "-plain", type + '\1' + chunk("") + body);
        // Dropping the last byte makes the body end early.
        write("fuzz_gzip", name + "-partial",
              type + '\2' + chunk("") + body.substr(0, body.size() - 1));
        // The same body goes in twice, first as the chunk and then as the body.
        write("fuzz_gzip", name + "-merge", type + '\3' + chunk(body) + body);
    }
    writeGameSeeds();
    writePlacementSeeds();
    return 0;
}
