/*
 * Runs one two-seat game from readiness to replay as a state machine over m_phase: Waiting,
 * Placement, Playing and back to Waiting. Input arrives as ready calls, as game messages that
 * gameMessage hands to a handler, or as clock ticks through onClock. Nothing is sent from here;
 * replies are appended in order to the caller's Out, so the order of the calls is the order of the
 * frames. Moves are decided by m_board, and the code around it keeps turns, deadlines, peace
 * offers and the replay record. However a game finishes, it goes through end, which reports the
 * result and then resets the table.
 */
#include "JunqiTable.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "EmptyBodyProto.pb.h"
#include "Game.pb.h"
#include "JunQi.pb.h"

namespace localserver {
namespace {

using Cell = JunqiReferee::Cell;

constexpr uint32_t kGameStart = 300;
constexpr uint32_t kGameMessage = 302;
constexpr uint32_t kGameEnd = 305;

// Game command ids.
enum : int {
    kPlayerReady = 1000,
    kEnterGame = 1001,
    kPlayerInfo = 1002,
    kLayout = 2002,
    kGameBegin = 2003,
    kPlayChess = 3001,
    kShowJunqi = 3002,
    kFinishGame = 3003,
    kConfirmFinish = 3004,
    kPlaySituation = 3005,
    kResult = 4000,
    kReplay = 4001,
};

// The table status of 1001 and 1002.
enum : int { kStatusPlacing = 1, kStatusPlaced = 2, kStatusPlaying = 3 };
// FinishGame's Type, and its IsCanFinish reasons for a refusal.
enum : int { kTypePeace = 0, kTypeSurrender = 1 };
// The first three answer a request at once; kDeclined comes later, from lapsePeace, to a seat
// whose offer was let through and then came to nothing.
enum : int { kFinishAllowed = 0, kTooEarly = 1, kTooOften = 2, kDeclined = 3 };
enum : int { kSituationTimeOut = 2 };
// Replay actions.
enum : int { kActionMove = 0, kActionEnd = 1, kActionTimeOut = 2 };
// The state a placed piece is told with: face up, less 1.
constexpr int kStatusFaceUp = 1;

// The full parse, required fields checked, without the runtime's own log line
// for a message that lacks one: a client may send any bytes, as often as it likes.
template <class Msg>
bool parseWhole(const std::string& bytes, Msg* message) {
    // ParsePartialFromString accepts a message without its required fields, so IsInitialized has
    // to follow it; dropping the second test would let half-filled requests reach the handlers.
    return message->ParsePartialFromString(bytes) && message->IsInitialized();
}

// A cell in the server's 1-based coordinates, checked before anything is
// computed from it.
bool serverCell(int x, int y, Cell* out) {
    // The range test comes before the subtraction, so an extreme value from a client cannot
    // overflow. Example: (5, 12) becomes cell (4, 11), while (0, 3) is refused and leaves out
    // untouched.
    if (x < 1 || x > JunqiReferee::kColumns || y < 1 || y > JunqiReferee::kRows) return false;
    *out = {x - 1, y - 1};
    return true;
}

// The seat number doubles as the camp number here, as it does in the rest of the table: user0 gets
// seat 0 and camp 0.
JunQi::Ans_EnterGame enterGame(int status, int user0, int user1, int stake) {
    JunQi::Ans_EnterGame enter;
    enter.set_tablestatus(status);
    for (int s = 0; s < 2; ++s) {
        JunQi::SeatInfo* info = enter.add_seatinfo();
        info->set_userid(s == 0 ? user0 : user1);
        info->set_seatid(s);
        info->set_playercamp(s);
    }
    enter.set_dizhu(stake);
    return enter;
}

// The flags of the camps named, those still on the board; false for none.
bool flagsOf(const JunqiReferee& board, const bool camps[2], JunQi::Ans_ShowJunqi* show) {
    // Set even when no flag is found, so a caller must go by the return value before sending the
    // message.
    show->set_isshow(1);
    bool any = false;
    for (int camp = 0; camp < 2; ++camp) {
        Cell flag;
        if (!camps[camp] || !board.flagCell(camp, &flag)) continue;
        // The first flag found takes the first pair of fields whatever its camp: with only camp 1
        // named, its flag goes out as junqix1 and junqiy1.
        if (!any) {
            show->set_junqix1(flag.x + 1);
            show->set_junqiy1(flag.y + 1);
        } else {
            show->set_junqix2(flag.x + 1);
            show->set_junqiy2(flag.y + 1);
        }
        any = true;
    }
    return any;
}

// Takes a 0-based cell and writes it 1-based. The chess id is the piece code less 1, so codes
// 1..12 travel as 0..11. Callers pass 0 for a piece whose rank the receiver may not know; for an
// opponent's piece during play, 0 therefore says nothing about the rank.
void setPiece(JunQi::ChessInfo* info, int chessId, int camp, Cell c, int status) {
    info->set_chessid(chessId);
    info->set_camp(camp);
    info->set_srcx(c.x + 1);
    info->set_srcy(c.y + 1);
    info->set_status(status);
}

}  // namespace

// The game commands a client may send. gameMessage refuses an id without a row here, so a new
// request needs both a handler and a row.
const JunqiTable::Request JunqiTable::kRequests[] = {
    {kLayout, &JunqiTable::onLayout},
    {kPlayChess, &JunqiTable::onPlayChess},
    {kFinishGame, &JunqiTable::onFinishGame},
    {kConfirmFinish, &JunqiTable::onConfirmFinish},
};

JunqiTable::JunqiTable(const Options& options, int roomId, int tableId, int stake, Purse purse)
    : m_options(options),
      m_roomId(roomId),
      m_tableId(tableId),
      m_stake(stake),
      m_purse(std::move(purse)) {}

// The test for 0 matters because a free seat holds user id 0; without it, looking up 0 would find
// an empty seat. Gives -1 when the user does not sit here.
int JunqiTable::seatOf(int userId) const {
    for (int s = 0; s < 2; ++s)
        if (userId != 0 && m_seats[s].userId == userId) return s;
    return -1;
}

int JunqiTable::seated() const {
    return (m_seats[0].userId != 0) + (m_seats[1].userId != 0);
}

void JunqiTable::sit(int seat, int userId, const std::string& nickName) {
    m_seats[seat] = {userId, nickName};
    m_ready[seat] = false;
}

// Wipes the user id and nickname that end still needs for the purse, the replay and the sends. A
// seat leaving a running game must therefore go through forfeit first.
void JunqiTable::stand(int seat) {
    m_seats[seat] = Occupant();
    m_ready[seat] = false;
}

template <class Msg>
void JunqiTable::sendGame(int seat, int gameCmdId, const Msg& message, Out& out) const {
    // A free seat is skipped, so callers can address both seats without checking who is there.
    if (m_seats[seat].userId == 0) return;
    tutorial::Pro_GameMsg carrier;
    carrier.set_roomid(m_roomId);
    carrier.set_tableid(m_tableId);
    carrier.set_gamecmdid(gameCmdId);
    carrier.set_parambytes(message.SerializePartialAsString());
    out.sends.push_back({seat, kGameMessage, carrier.SerializePartialAsString()});
}

template <class Msg>
void JunqiTable::sendGameToBoth(int gameCmdId, const Msg& message, Out& out) const {
    for (int s = 0; s < 2; ++s) sendGame(s, gameCmdId, message, out);
}

void JunqiTable::sendEmpty(uint32_t cmdId, Out& out) const {
    // The client drops an empty body that lacks Option.
    tutorial::EmptyBody body;
    body.set_option(0);
    for (int s = 0; s < 2; ++s)
        if (m_seats[s].userId != 0)
            out.sends.push_back({s, cmdId, body.SerializePartialAsString()});
}

void JunqiTable::ready(int seat, Clock::time_point now, Out& out) {
    // Readiness during a game is ignored; otherwise it could restart the game and wipe the board.
    if (playing() || m_seats[seat].userId == 0) return;
    m_ready[seat] = true;
    JunQi::Ans_PlayerReady readyMsg;
    readyMsg.set_seatid(seat);
    sendGameToBoth(kPlayerReady, readyMsg, out);
    if (seated() < 2 || !m_ready[0] || !m_ready[1]) return;

    m_phase = Phase::Placement;
    // Readiness is used up by the start, so the next game needs a fresh ready from both seats.
    m_ready = {{false, false}};
    m_placed = {{false, false}};
    m_board.clear();
    m_startBoard.clear();
    m_steps = 0;
    m_timeOuts = {{0, 0}};
    m_peaceOffers = {{0, 0}};
    m_peaceFrom = -1;
    m_flagShown = {{false, false}};
    m_actions.clear();
    // Cell (1, 1) is on the board in 1-based coordinates, so a time-out or an end recorded before
    // the first move still carries valid cells.
    m_lastMove = {0, 0, "", 1, 1, 1, 1};
    m_started = now;
    m_deadline = now + m_options.placementTime;
    // The seats and camps come before the start: the client draws its half
    // in its camp's colour when the game starts.
    sendGameToBoth(kEnterGame, enterGame(kStatusPlacing, userAt(0), userAt(1), m_stake), out);
    sendEmpty(kGameStart, out);
    out.started = true;
}

// Rebuilds the view of one returning seat from the current state and changes nothing, so it can be
// called repeatedly. Outside a game it sends nothing.
void JunqiTable::resume(int seat, Clock::time_point now, Out& out) {
    if (!playing()) return;
    int status = m_phase == Phase::Playing ? kStatusPlaying
                 : m_placed[seat]          ? kStatusPlaced
                                           : kStatusPlacing;
    sendGame(seat, kEnterGame, enterGame(status, userAt(0), userAt(1), m_stake), out);

    JunQi::Ans_PlayerInfo info;
    info.set_tablestatus(status);
    info.set_userid(m_seats[seat].userId);
    info.set_seatid(seat);
    info.set_camp(seat);
    for (int x = 0; x < JunqiReferee::kColumns; ++x)
        for (int y = 0; y < JunqiReferee::kRows; ++y) {
            const JunqiReferee::Piece& p = m_board.at({x, y});
            if (p.empty()) continue;
            // The opponent's pieces only once both have placed, and never their rank.
            if (p.camp == seat)
                setPiece(info.add_chess(), p.code - 1, p.camp, {x, y}, kStatusFaceUp);
            else if (m_phase == Phase::Playing)
                setPiece(info.add_chess(), 0, p.camp, {x, y}, kStatusFaceUp);
        }
    // During placement there is no turn, so this names a seat still to place: the returning seat
    // itself, or the other one once its own pieces are down.
    info.set_curplayer(m_phase == Phase::Playing ? m_turn : m_placed[seat] ? 1 - seat : seat);
    info.set_steps(m_steps);
    info.set_gametime(static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(now - m_started).count()));
    info.set_qiuhenums(m_peaceOffers[seat]);
    info.set_timeoutnums(m_timeOuts[seat]);
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - now).count();
    // Rounds up to whole seconds, so the client does not show 0 while time remains: 1500 ms gives
    // 2, 1000 ms gives 1, and a deadline already passed gives 0.
    info.set_curcountstime(left <= 0 ? 0 : static_cast<int>((left + 999) / 1000));
    sendGame(seat, kPlayerInfo, info, out);

    JunQi::Ans_ShowJunqi show;
    // Copied into a plain array because flagsOf takes one.
    bool shown[2] = {m_flagShown[0], m_flagShown[1]};
    if (m_phase == Phase::Playing && flagsOf(m_board, shown, &show))
        sendGame(seat, kShowJunqi, show, out);
}

// The refusal string must come in empty: the handlers use its emptiness as the sign that all their
// checks passed, so leftover text would turn down a valid request.
bool JunqiTable::gameMessage(int seat, int gameCmdId, const std::string& bytes,
                             Clock::time_point now, Out& out, std::string* refusal) {
    for (const Request& r : kRequests) {
        if (r.gameCmdId != gameCmdId) continue;
        Context c{seat, bytes, now, out, refusal};
        return (this->*r.handler)(c);
    }
    *refusal = "game command " + std::to_string(gameCmdId) + " is no request";
    return false;
}

// The checks run as one chain, so the request is read only after it has parsed, and only the first
// failure is reported. All 25 pieces are converted and judged before accept touches the board, so
// a bad last piece leaves nothing half placed.
bool JunqiTable::onLayout(Context& c) {
    JunQi::Req_Layout request;
    if (m_phase != Phase::Placement)
        *c.refusal = "no placement phase";
    else if (m_placed[c.seat])
        *c.refusal = "the placement is made already";
    else if (!parseWhole(c.bytes, &request))
        *c.refusal = "a malformed placement";
    else if (request.seatid() != c.seat)
        *c.refusal = "another seat's placement";
    else if (request.chessinfo_size() != JunqiReferee::kPiecesPerSide)
        *c.refusal = "a placement has 25 pieces";
    if (!c.refusal->empty()) return false;
    std::vector<JunqiReferee::Placed> pieces;
    for (const JunQi::ChessInfo& info : request.chessinfo()) {
        Cell cell;
        if (!serverCell(info.srcx(), info.srcy(), &cell) || info.chessid() < 0 ||
            info.chessid() >= JunqiReferee::kCodes) {
            *c.refusal = "a piece outside the board or its codes";
            return false;
        }
        // The reverse of setPiece: chess ids 0..11 become piece codes 1..12.
        pieces.push_back({cell, info.chessid() + 1});
    }
    *c.refusal = JunqiReferee::placementError(c.seat, pieces);
    if (!c.refusal->empty()) return false;
    accept(c.seat, pieces, c.out);
    if (m_placed[0] && m_placed[1]) begin(c.now, c.out);
    return true;
}

// Shared by a client's own placement and the default one from onClock, so the messages are the
// same either way. It does no checking; the pieces must already be valid. The opponent gets only
// the seat id, which tells it that the placement is made but not where anything stands.
void JunqiTable::accept(int seat, const std::vector<JunqiReferee::Placed>& pieces, Out& out) {
    m_board.place(seat, pieces);
    m_placed[seat] = true;
    JunQi::Ans_Layout own;
    own.set_seatid(seat);
    for (const JunqiReferee::Placed& p : pieces)
        setPiece(own.add_chessinfos(), p.code - 1, seat, p.cell, kStatusFaceUp);
    sendGame(seat, kLayout, own, out);
    JunQi::Ans_Layout other;
    other.set_seatid(seat);
    sendGame(1 - seat, kLayout, other, out);
}

void JunqiTable::begin(Clock::time_point now, Out& out) {
    m_phase = Phase::Playing;
    // Taken before the first move, because the replay starts from this position and m_board
    // changes from here on.
    m_startBoard = boardText();
    m_turn = 0;
    JunQi::Ans_GameBegin begin;
    begin.set_isbegin(1);
    begin.set_curplayer(m_turn);
    begin.set_banker(m_turn);
    sendGameToBoth(kGameBegin, begin, out);
    m_deadline = now + m_options.moveTime;
}

// Refuses or plays one move. The referee changes the board only for an allowed move, so everything
// after its refusal test may count on the move having been made. The order then matters: lapse the
// offer, count and record the move, answer both seats, show flags, and only then end the game or
// pass the turn.
bool JunqiTable::onPlayChess(Context& c) {
    JunQi::Req_PlayChess request;
    Cell from, to;
    if (m_phase != Phase::Playing)
        *c.refusal = "no game is being played";
    else if (c.seat != m_turn)
        *c.refusal = "not this seat's turn";
    else if (!parseWhole(c.bytes, &request))
        *c.refusal = "a malformed move";
    else if (request.seatid() != c.seat)
        *c.refusal = "another seat's move";
    else if (!serverCell(request.chess().srcx(), request.chess().srcy(), &from) ||
             !serverCell(request.disx(), request.disy(), &to))
        *c.refusal = "a cell outside the board";
    if (!c.refusal->empty()) return false;
    JunqiReferee::Move move = m_board.play(c.seat, from, to);
    if (move.refusal != JunqiReferee::Refusal::None) {
        *c.refusal = JunqiReferee::refusalText(move.refusal);
        return false;
    }
    // Playing on ends a standing offer. If the mover made the offer, lapsePeace stays silent; if
    // the mover was to answer it, the offerer is told it was declined.
    if (m_peaceFrom >= 0) lapsePeace(c.seat, c.out);
    // Counts the moves of both seats together; a time-out does not add to it. onFinishGame
    // measures its minimum against this number.
    ++m_steps;
    int outcome = static_cast<int>(move.outcome);
    m_lastMove = {kActionMove, m_steps, std::to_string(outcome), from.x + 1, from.y + 1,
                  to.x + 1,    to.y + 1};
    record(kActionMove, m_lastMove.result);

    // Each seat learns the rank of the piece left standing only when it is its own.
    const JunqiReferee::Piece& survivor =
        move.outcome == JunqiReferee::Outcome::DefenderWins ? move.defender : move.mover;
    // The answer is built once per viewer because the rank differs. Example: when seat 0 wins with
    // a piece of code 7, seat 0 receives chess id 6 and seat 1 receives 0.
    for (int viewer = 0; viewer < 2; ++viewer) {
        JunQi::Ans_PlayChess answer;
        answer.set_seatid(c.seat);
        answer.set_result(outcome);
        answer.set_nextseatid(1 - c.seat);
        for (const Cell& p : move.path) {
            JunQi::PathInfo* point = answer.add_path();
            point->set_x(p.x + 1);
            point->set_y(p.y + 1);
        }
        // When both pieces are gone no piece is attached at all; otherwise the survivor stands on
        // the target cell, whichever side it belongs to.
        if (move.outcome != JunqiReferee::Outcome::BothRemoved)
            setPiece(answer.mutable_backchess(), survivor.camp == viewer ? survivor.code - 1 : 0,
                     survivor.camp, to, 0);
        answer.set_srcx(from.x + 1);
        answer.set_srcy(from.y + 1);
        answer.set_disx(to.x + 1);
        answer.set_disy(to.y + 1);
        sendGame(viewer, kPlayChess, answer, c.out);
    }
    // Must run before end, which clears the board that the flag positions are read from.
    showFlags(c.out);
    Cell flag;
    if (!m_board.flagCell(1 - c.seat, &flag))
        end(c.seat, kFlagLost, c.out);
    else
        nextTurn(c.now, c.out);
    return true;
}

// Passes the turn, or ends the game if the next seat cannot move: that seat loses when the other
// still has a move, and it is a draw when neither has. The new deadline is set only when the game
// goes on.
void JunqiTable::nextTurn(Clock::time_point now, Out& out) {
    m_turn = 1 - m_turn;
    if (!m_board.hasLegalMove(m_turn)) {
        if (m_board.hasLegalMove(1 - m_turn))
            end(1 - m_turn, kNoMove, out);
        else
            end(-1, kPeace, out);  // neither side can move
        return;
    }
    m_deadline = now + m_options.moveTime;
}

// A camp's flag is announced once, on the first call that finds its marshal missing; m_flagShown
// remembers it for later calls and for resume. If both marshals go in the same move, one message
// carries both flags.
void JunqiTable::showFlags(Out& out) {
    bool fell[2] = {false, false};
    for (int camp = 0; camp < 2; ++camp) {
        fell[camp] = !m_flagShown[camp] && !m_board.hasPiece(camp, JunqiReferee::kMarshal);
        m_flagShown[camp] = m_flagShown[camp] || fell[camp];
    }
    JunQi::Ans_ShowJunqi show;
    if (flagsOf(m_board, fell, &show)) sendGameToBoth(kShowJunqi, show, out);
}

// Handles a peace offer or a surrender. A request that is well formed but not allowed yet is
// answered with a verdict and returns true; false is kept for messages refused outright.
bool JunqiTable::onFinishGame(Context& c) {
    JunQi::FinishGame request;
    if (!playing())
        *c.refusal = "no game is being played";
    else if (!parseWhole(c.bytes, &request))
        *c.refusal = "a malformed peace or surrender";
    else if (request.seatid() != c.seat)
        *c.refusal = "another seat's peace or surrender";
    else if (request.type() != kTypePeace && request.type() != kTypeSurrender)
        *c.refusal = "neither peace nor surrender";
    else if (request.type() == kTypePeace && m_peaceFrom >= 0)
        *c.refusal = "a peace offer waits for its answer";
    if (!c.refusal->empty()) return false;
    JunQi::FinishGame answer;
    answer.set_seatid(c.seat);
    answer.set_type(request.type());
    // Being too early is tested first and applies to both types; the offer limit applies to peace
    // only. At 19 moves the verdict is 1, at 20 it can be 0, and a fourth peace offer gets 2.
    // During placement m_steps is 0, so neither request gets through then.
    int verdict = m_steps < kMinStepsToFinish ? kTooEarly
                  : request.type() == kTypePeace && m_peaceOffers[c.seat] >= kMaxPeaceOffers
                      ? kTooOften
                      : kFinishAllowed;
    answer.set_iscanfinish(verdict);
    // Sent before a surrender ends the game, so the seat gets its answer ahead of the result.
    sendGame(c.seat, kFinishGame, answer, c.out);
    if (verdict != kFinishAllowed) return true;
    if (request.type() == kTypeSurrender) {
        end(1 - c.seat, kSurrender, c.out);
        return true;
    }
    // Only offers that are passed on count towards the limit; one turned down as too early costs
    // nothing.
    ++m_peaceOffers[c.seat];
    m_peaceFrom = c.seat;
    m_peaceDeadline = c.now + m_options.peaceAnswerTime;
    JunQi::FinishGame offer;
    offer.set_seatid(c.seat);
    offer.set_type(kTypePeace);
    sendGame(1 - c.seat, kFinishGame, offer, c.out);
    return true;
}

bool JunqiTable::onConfirmFinish(Context& c) {
    JunQi::ConfirmFinish request;
    // This also covers the case of no offer at all: m_peaceFrom is then -1, while 1 - seat is 0 or
    // 1. It likewise keeps a seat from answering its own offer.
    if (m_phase != Phase::Playing || m_peaceFrom != 1 - c.seat)
        *c.refusal = "no peace offer to answer";
    else if (!parseWhole(c.bytes, &request))
        *c.refusal = "a malformed answer to a peace offer";
    else if (request.seatid() != c.seat)
        *c.refusal = "another seat's answer";
    if (!c.refusal->empty()) return false;
    // Zero means the offer is accepted; any other value declines it.
    if (request.isfinish() == 0) {
        m_peaceFrom = -1;
        end(-1, kPeace, c.out);
        return true;
    }
    lapsePeace(c.seat, c.out);
    return true;
}

// Unlike a surrender, this has no minimum number of moves and works during placement too.
void JunqiTable::forfeit(int seat, Out& out) {
    if (playing()) end(1 - seat, kLeft, out);
}

bool JunqiTable::due(Clock::time_point* when) const {
    if (!playing()) return false;
    *when = m_peaceFrom >= 0 ? std::min(m_deadline, m_peaceDeadline) : m_deadline;
    return true;
}

// Handles what is due at the given time. The offer is looked at first, since it can run out while
// the turn goes on. With the default times, an offer made 10 s into a turn lapses at 17 s and the
// turn itself ends at 21 s.
void JunqiTable::onClock(Clock::time_point now, Out& out) {
    Clock::time_point when;
    if (!due(&when) || now < when) return;
    if (m_peaceFrom >= 0 && now >= m_peaceDeadline) lapsePeace(-1, out);
    if (now < m_deadline) return;
    if (m_phase == Phase::Placement) {
        // Fills in only for a seat that has not placed; a placement already accepted stays.
        for (int s = 0; s < 2; ++s)
            if (!m_placed[s]) accept(s, JunqiReferee::defaultPlacement(s), out);
        begin(now, out);
        return;
    }
    timeOut(now, out);
}

// Passes over the seat to move. Its time-outs add up over the whole game and are not cleared by a
// move in between, and with the default limit the fifth one loses.
void JunqiTable::timeOut(Clock::time_point now, Out& out) {
    // Kept in a local because nextTurn changes m_turn.
    int late = m_turn;
    if (m_peaceFrom >= 0) lapsePeace(late, out);
    int count = ++m_timeOuts[late];
    std::string tally = std::to_string(count) + "|" + std::to_string(m_options.timeOutLimit);
    // The replay's notice names the late camp first, so only its own replay shows it.
    record(kActionTimeOut, std::to_string(late) + "|" + tally);
    JunQi::Ans_PlayChess answer;
    answer.set_seatid(late);
    // Zero is none of the Outcome values, so the answer reads as a turn passed without a move.
    answer.set_result(0);
    answer.set_nextseatid(1 - late);
    sendGameToBoth(kPlayChess, answer, out);
    JunQi::PlaySituation situation;
    situation.set_type(kSituationTimeOut);
    situation.set_msg(tally);
    sendGame(late, kPlaySituation, situation, out);
    if (count >= m_options.timeOutLimit)
        end(1 - late, kTimeOuts, out);
    else
        nextTurn(now, out);
}

void JunqiTable::lapsePeace(int by, Out& out) {
    int offerer = m_peaceFrom;
    m_peaceFrom = -1;
    // True when the offerer's own move or time-out ended the offer. A by of -1 never matches a
    // seat, so an offer that ran out of time is reported to the offerer.
    if (by == offerer) return;
    JunQi::FinishGame lapsed;
    lapsed.set_seatid(offerer);
    lapsed.set_type(kTypePeace);
    lapsed.set_iscanfinish(kDeclined);
    sendGame(offerer, kFinishGame, lapsed, out);
}

void JunqiTable::record(int action, const std::string& result) {
    // Past the limit, moves and time-outs are dropped, but the closing action still goes in, so
    // the list holds at most 1501 entries.
    if (action != kActionEnd && m_actions.size() >= kMaxReplayActions) return;
    // Starting from the last move gives a time-out or an end the cells of that move; only a move
    // brings new ones, which onPlayChess stores in m_lastMove beforehand.
    Action a = m_lastMove;
    a.action = action;
    a.step = m_steps;
    a.result = result;
    m_actions.push_back(std::move(a));
}

// Sixty fields separated by "|", the piece codes (0 for none) from the
// server's row 12 down to row 1, each row from column 1 to 5.
std::string JunqiTable::boardText() const {
    std::string text;
    // Example: i = 0 reads cell (0, 11), which is row 12, column 1; i = 7 reads (2, 10), row 11,
    // column 3; i = 59 reads (4, 0), row 1, column 5.
    for (int i = 0; i < JunqiReferee::kColumns * JunqiReferee::kRows; ++i) {
        if (i) text += '|';
        text += std::to_string(m_board
                                   .at({i % JunqiReferee::kColumns,
                                        JunqiReferee::kRows - 1 - i / JunqiReferee::kColumns})
                                   .code);
    }
    return text;
}

// Closes the game for the given winner, or -1 for a draw. The board, the recorded actions and the
// seats are all read for the messages before anything is reset, so the clearing has to stay last.
// Callers must not go on with the turn afterwards.
void JunqiTable::end(int winner, int reason, Out& out) {
    record(kActionEnd, std::to_string(reason));
    // Still empty when the game ends during placement; the replay then starts from whatever has
    // been placed so far. The text of a board is never empty, so emptiness is a sure sign that
    // play did not begin.
    if (m_startBoard.empty()) m_startBoard = boardText();
    char endTime[32];
    std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    std::strftime(endTime, sizeof endTime, "%Y-%m-%d %H:%M:%S", &utc);
    int coins = 0;
    if (winner >= 0) {
        coins = m_stake;
        // Limits the loss to what the loser has, and never below zero: with a stake of 100, a
        // purse of 30 gives 30 and a negative purse gives 0. Without a purse function the full
        // stake stands.
        if (m_purse) coins = std::max(0, std::min(coins, m_purse(m_seats[1 - winner].userId)));
    }

    for (int s = 0; s < 2; ++s) {
        JunQi::Ans_Result result;
        result.set_seatid(s);
        result.set_iswin(winner == s ? 1 : 0);
        result.set_resultinfo(reason);
        result.set_playcount(m_steps);
        // With the game over, both seats receive the real ranks of all the pieces left, the
        // opponent's included.
        for (int x = 0; x < JunqiReferee::kColumns; ++x)
            for (int y = 0; y < JunqiReferee::kRows; ++y) {
                const JunqiReferee::Piece& p = m_board.at({x, y});
                if (!p.empty())
                    setPiece(result.add_leftchess(), p.code - 1, p.camp, {x, y}, kStatusFaceUp);
            }
        result.set_qiuhenums(m_peaceOffers[s]);
        result.set_timeoutnums(m_timeOuts[s]);
        // The winner's gain and the loser's loss are the same amount with opposite signs; a draw
        // gives 0 to both.
        result.set_coins(winner < 0 ? 0 : winner == s ? coins : -coins);
        result.set_points(0);
        sendGame(s, kResult, result, out);
    }
    for (int s = 0; s < 2; ++s) {
        JunQi::Ans_Replay replay;
        replay.set_gameendtime(endTime);
        // Each seat's replay names its opponent, while the start board and the actions are the
        // same for both.
        replay.set_armynickname(m_seats[1 - s].nickName);
        replay.set_result(winner == s ? 1 : 0);
        replay.set_camp(s);
        replay.set_chessboard(m_startBoard);
        for (const Action& a : m_actions) {
            JunQi::ActionInfos* info = replay.add_actions();
            info->set_action(a.action);
            info->set_step(a.step);
            info->set_result(a.result);
            info->set_startx(a.sx);
            info->set_starty(a.sy);
            info->set_endx(a.ex);
            info->set_endy(a.ey);
        }
        sendGame(s, kReplay, replay, out);
    }
    sendEmpty(kGameEnd, out);

    // Leaving the playing phases also stops the clock, since due reports nothing while Waiting.
    // The counters and the start board are left as they are; ready resets them when the next game
    // starts.
    m_phase = Phase::Waiting;
    m_ready = {{false, false}};
    m_peaceFrom = -1;
    m_board.clear();
    m_actions.clear();
    out.ended = true;
    out.winner = winner;
    out.reason = reason;
    out.coins = coins;
}

}  // namespace localserver
