#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "CChessLogic.h"
#include "ChessCoord.h"
#include "ChessLayout.h"
#include "ITable.h"
#include "JunQi.pb.h"
#include "LocalGameClient.h"

// What a test or a benchmark does as a player: ready, the default placement,
// seeded legal moves from the rules engine on the controller's own board.

inline int countLines(const LocalGameClient& c, const std::string& prefix) {
    return static_cast<int>(std::count_if(c.layer.lines.begin(), c.layer.lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

inline void sendReady(LocalGameClient& c) {
    c.act([](CGameLogic& logic) { logic.getTable()->reqReady(); });
}

// The default placement of the own half, as the screen hands it over.
inline void sendDefaultPlacement(LocalGameClient& c) {
    c.act([](CGameLogic& logic) {
        JunQi::ChessInfo pieces[kPiecesPerSide];
        int i = 0;
        for (int y = 0; y < kOwnHalfRows; ++y) {
            for (int x = 0; x < kBoardWidth; ++x) {
                unsigned char code = ChessLayout::defaultCode(x, y);
                if (code == CHESS_NONE) continue;
                pieces[i].set_chessid(ChessCoord::codeToWire(code));
                pieces[i].set_camp(logic.m_nMyCamp);
                pieces[i].set_srcx(x);
                pieces[i].set_srcy(y);
                pieces[i].set_status(ChessCoord::stateToWire(CELL_FACE_UP));
                ++i;
            }
        }
        logic.sendPlacement(pieces);
    });
}

struct LegalMove {
    ChessPoint from;
    ChessPoint to;
    std::vector<ChessPoint> path;  // after from, up to and including to
};

// Every legal move of the client's side on its controller's board.
inline std::vector<LegalMove> legalMoves(LocalGameClient& c) {
    std::vector<LegalMove> moves;
    c.act([&](CGameLogic& logic) {
        CChessLogic rules;
        const int own = chessSideColors().mine;
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                std::vector<int> reach;
                if (!rules.AbleMove(own, logic.board(), x, y) ||
                    !rules.getChessPath(logic.board(), x, y, reach))
                    continue;
                std::sort(reach.begin(), reach.end());
                reach.erase(std::unique(reach.begin(), reach.end()), reach.end());
                for (int packed : reach) {
                    ChessPoint to = ChessCoord::unpack(packed);
                    if (!rules.MoveChess(logic.board(), x, y, to.x, to.y, true)) continue;
                    moves.push_back({{static_cast<unsigned char>(x), static_cast<unsigned char>(y)},
                                     to, rules.getPath()});
                }
            }
        }
    });
    return moves;
}

// Sends one of the moves, as the screen does: the path without its target.
inline void sendMove(LocalGameClient& c, const LegalMove& m) {
    c.act([&](CGameLogic& logic) {
        std::vector<ChessPoint> between(m.path.begin(), m.path.end() - 1);
        logic.sendGameAction(logic.board()[m.from.x][m.from.y], m.from, m.to, between);
    });
}

// The client whose turn it is, or null.
inline LocalGameClient* mover(LocalGameClient& a, LocalGameClient& b) {
    for (LocalGameClient* c : {&a, &b}) {
        PlayerInfo me = c->logic.getMePlayerInfo();
        if (me.SeatID >= 0 && me.SeatID == c->logic.m_nTurnSeat) return c;
    }
    return nullptr;
}
