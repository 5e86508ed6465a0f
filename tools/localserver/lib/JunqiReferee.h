#pragma once

#include <array>
#include <string>
#include <vector>

namespace localserver {

// The server's own Junqi rules over the whole board: every piece with its
// owner and rank, placements, moves along the roads and the railway, and
// encounters. It takes nothing from a client but a start and a target: the
// path, the legality and the outcome are decided here.
//
// Cells are 0-based in the server's orientation (its 1-based coordinates
// minus 1): x 0..4, y 0..11; camp 0 owns rows 0..5 with its headquarters in
// row 0, camp 1 rows 6..11 with its headquarters in row 11. Piece codes are
// 1..12: 1 flag, 2 engineer up to 10 field marshal by rank, 11 bomb, 12 mine.
//
// A plain value; one table's thread uses it.
class JunqiReferee {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 12;
    static constexpr int kPiecesPerSide = 25;
    enum Code : int {
        kFlag = 1,
        kEngineer = 2,
        kMarshal = 10,
        kBomb = 11,
        kMine = 12,
        kCodes = 12
    };

    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
        bool operator!=(const Cell& o) const { return !(*this == o); }
    };
    struct Piece {
        int camp = -1;
        int code = 0;  // 0: empty
        bool empty() const { return code == 0; }
    };
    struct Placed {
        Cell cell;
        int code = 0;
    };

    enum class Refusal {
        None,
        OffBoard,        // a cell outside the board
        NotOwnPiece,     // the start holds no piece of the mover's camp
        Immovable,       // a flag or a mine
        InHeadquarters,  // a piece in a headquarters stays there
        OwnTarget,       // the target holds one of the mover's own pieces (or is the start)
        ProtectedCamp,   // a piece in a camp cannot be attacked
        NoRoad,          // no road step and no railway run reaches the target
    };
    // Numbered as the move answer's outcome.
    enum class Outcome { Move = 1, AttackerWins = 2, DefenderWins = 3, BothRemoved = 4 };

    struct Move {
        Refusal refusal = Refusal::None;
        Outcome outcome = Outcome::Move;
        std::vector<Cell> path;  // the cells passed between start and target
        Piece mover;
        Piece defender;  // empty for a plain move
    };

    static bool onBoard(Cell c);
    static bool isCamp(Cell c);
    static bool isHeadquarters(Cell c);
    static bool isRail(Cell c);
    // How many pieces of the code a side has (0 for a code outside 1..12).
    static int countOf(int code);
    static const char* refusalText(Refusal r);

    // Why the side's placement is not allowed; empty when it is: the full
    // piece set on the side's 25 cells outside its camps, the mines in its
    // back two rows, the bombs off its front row, the flag in a headquarters.
    static std::string placementError(int camp, const std::vector<Placed>& pieces);
    // The placement the server gives a side that did not place in time.
    static std::vector<Placed> defaultPlacement(int camp);
    // What happens when the attacker (a movable code) meets the defender.
    static Outcome encounter(int attacker, int defender);

    void clear();
    // Puts a placement on the board; placementError has accepted it.
    void place(int camp, const std::vector<Placed>& pieces);
    const Piece& at(Cell c) const { return m_board[c.x][c.y]; }

    // Whether the camp may move from one cell to the other, without a change.
    Move check(int camp, Cell from, Cell to) const;
    // The same, and the move made when it is allowed.
    Move play(int camp, Cell from, Cell to);
    bool hasLegalMove(int camp) const;
    bool hasPiece(int camp, int code) const;
    // The camp's flag, when it is on the board.
    bool flagCell(int camp, Cell* out) const;

private:
    bool reachable(const Piece& mover, Cell from, Cell to, std::vector<Cell>* path) const;
    bool straightRun(Cell from, Cell to, std::vector<Cell>* path) const;
    bool engineerRun(Cell from, Cell to, std::vector<Cell>* path) const;

    std::array<std::array<Piece, kRows>, kColumns> m_board{};
};

}  // namespace localserver
