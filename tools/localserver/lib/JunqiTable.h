#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "JunqiReferee.h"

namespace localserver {

// One Junqi table of two seats and the game played at it, on the server's
// side: readiness, the start, the placement phase with its clock, the turns
// with their clock and time-outs, moves refereed by JunqiReferee, the flag
// shown once a field marshal is lost, peace offers and surrender, the result
// and the replay. Seat s plays camp s; seat 0 moves first.
//
// What it sends is handed back as frames per seat (Send): game messages in
// their carrier (command 302) and the table's game start (300) and end (305).
// Each seat is told only its own pieces' ranks until the game is over.
//
// Message order:
//   ready        302/1000 to both; when both seats are ready:
//                302/1001 (status 1: seats and camps), then 300 to both; the
//                placement clock runs
//   placement    302/2002 with the accepted pieces to the placer, without
//                pieces to the other; once both have placed (or the clock ran
//                out, when the default placement stands for a missing one):
//                302/2003 to both; the move clock runs for seat 0
//   move         302/3001 to both, then 302/3002 to both when a field marshal
//                fell; the move clock runs for the other seat
//   time-out     302/3001 with Result 0 to both, 302/3005 (Type 2, "n|limit")
//                to the late seat; at the limit the game ends
//   peace offer  302/3003 answer to the offerer (IsCanFinish 0, or 1: fewer
//                than 20 moves, 2: offered 3 times), the offer to the other;
//                a refusal: 302/3003 with IsCanFinish 3 to the offerer. An
//                offer stands until it is answered, a move is played or a
//                turn times out, or its answer time passes; an offer that
//                lapses unanswered is told to the offerer as refused (unless
//                the offerer moved), and only a standing offer can be answered
//   surrender    302/3003 answer (IsCanFinish 1 before 20 moves), then the end
//   end          302/4000 and 302/4001 to each seat, then 305 to both; the
//                result's coins are the stake, or what the loser has when
//                that is less
//   resume       (a seat coming back to its running game) 302/1001, 302/1002
//                and 302/3002 when a flag is shown, to that seat
//
// Not thread-safe: the frame server's one serving thread calls it.
class JunqiTable {
public:
    using Clock = std::chrono::steady_clock;

    struct Options {
        // The client's own clocks are 60 s and 20 s; the rest is for the network.
        std::chrono::milliseconds placementTime{62000};
        std::chrono::milliseconds moveTime{21000};
        // The client answers a peace offer by itself after 5 s.
        std::chrono::milliseconds peaceAnswerTime{7000};
        int timeOutLimit = 5;  // time-outs of one seat that lose the game
    };
    // Why a game ended, numbered as the result's ResultInfo.
    enum Reason : int {
        kPeace = 1,
        kFlagLost = 2,
        kSurrender = 3,
        kTimeOuts = 4,
        kNoMove = 5,
        kLeft = 6,
    };
    static constexpr int kMinStepsToFinish = 20;
    static constexpr int kMaxPeaceOffers = 3;
    // The replay must fit one frame (61440 bytes; an action takes at most 32):
    // actions past this many are played but not recorded; the end always is.
    static constexpr size_t kMaxReplayActions = 1500;

    struct Send {
        int seat;
        uint32_t cmdId;
        std::string body;
    };
    struct Out {
        std::vector<Send> sends;
        bool started = false;  // a game started (its ticket is due)
        bool ended = false;
        int winner = -1;  // when ended: the winning seat, -1 for peace
        int reason = 0;
        int coins = 0;  // when ended: what the loser gives the winner
    };
    // The coins a player has, which is all a lost game can take.
    using Purse = std::function<int(int userId)>;

    // purse empty: a lost game always takes the whole stake.
    JunqiTable(const Options& options, int roomId, int tableId, int stake, Purse purse = nullptr);

    // Seats: user id 0 is a free seat.
    int userAt(int seat) const { return m_seats[seat].userId; }
    int seatOf(int userId) const;
    int seated() const;
    void sit(int seat, int userId, const std::string& nickName);
    void stand(int seat);
    // A game is under way (placement or play).
    bool playing() const { return m_phase != Phase::Waiting; }

    void ready(int seat, Clock::time_point now, Out& out);
    void resume(int seat, Clock::time_point now, Out& out);
    // A game message from a seat. False, with what to tell it, when refused;
    // a refused message changes nothing.
    bool gameMessage(int seat, int gameCmdId, const std::string& bytes, Clock::time_point now,
                     Out& out, std::string* refusal);
    // The seat leaves its running game: it loses.
    void forfeit(int seat, Out& out);
    // When the running clock runs out; false when none runs.
    bool due(Clock::time_point* when) const;
    void onClock(Clock::time_point now, Out& out);

private:
    enum class Phase { Waiting, Placement, Playing };
    struct Occupant {
        int userId = 0;
        std::string nickName;
    };
    // One recorded action of the replay, cells in server coordinates.
    struct Action {
        int action;
        int step;
        std::string result;
        int sx, sy, ex, ey;
    };
    struct Context {
        int seat;
        const std::string& bytes;
        Clock::time_point now;
        Out& out;
        std::string* refusal;
    };
    using Handler = bool (JunqiTable::*)(Context& c);
    struct Request {
        int gameCmdId;
        Handler handler;
    };
    static const Request kRequests[];

    bool onLayout(Context& c);
    bool onPlayChess(Context& c);
    bool onFinishGame(Context& c);
    bool onConfirmFinish(Context& c);

    void accept(int seat, const std::vector<JunqiReferee::Placed>& pieces, Out& out);
    void begin(Clock::time_point now, Out& out);
    void nextTurn(Clock::time_point now, Out& out);
    void showFlags(Out& out);
    void end(int winner, int reason, Out& out);
    void timeOut(Clock::time_point now, Out& out);
    // The standing peace offer ends without peace: by the seat whose refusal
    // or move ended it, -1 when its time ran out. The offerer is told it was
    // refused, unless the offerer itself played on.
    void lapsePeace(int by, Out& out);
    void record(int action, const std::string& result);
    std::string boardText() const;

    template <class Msg>
    void sendGame(int seat, int gameCmdId, const Msg& message, Out& out) const;
    template <class Msg>
    void sendGameToBoth(int gameCmdId, const Msg& message, Out& out) const;
    void sendEmpty(uint32_t cmdId, Out& out) const;

    Options m_options;
    int m_roomId;
    int m_tableId;
    int m_stake;
    Purse m_purse;
    std::array<Occupant, 2> m_seats;
    std::array<bool, 2> m_ready{{false, false}};
    Phase m_phase = Phase::Waiting;
    std::array<bool, 2> m_placed{{false, false}};
    JunqiReferee m_board;
    std::string m_startBoard;  // the board as the play began, for the replay
    int m_turn = 0;
    int m_steps = 0;
    std::array<int, 2> m_timeOuts{{0, 0}};
    std::array<int, 2> m_peaceOffers{{0, 0}};
    int m_peaceFrom = -1;               // the seat whose offer waits for an answer
    Clock::time_point m_peaceDeadline;  // while m_peaceFrom >= 0
    std::array<bool, 2> m_flagShown{{false, false}};
    Clock::time_point m_started;
    Clock::time_point m_deadline;
    std::vector<Action> m_actions;  // at most kMaxReplayActions moves and notices
    Action m_lastMove{0, 0, "", 1, 1, 1, 1};
};

}  // namespace localserver
