#pragma once

#include <initializer_list>
#include <utility>

#include "ChessCoord.h"
#include "ChessLayout.h"
#include "JunQi.pb.h"

// The server's echo of the local placement for a seat and camp: the default
// placement of the own half, 25 pieces in server coordinates, column by
// column; `codes` puts other codes at some local cells (to keep the full set,
// change codes round).
inline JunQi::Ans_Layout ownLayout(int seat, int camp,
                                   std::initializer_list<std::pair<ChessPoint, int>> codes = {}) {
    JunQi::Ans_Layout m;
    m.set_seatid(seat);
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kOwnHalfRows; ++y) {
            int code = ChessLayout::defaultCode(x, y);
            if (code == CHESS_NONE) continue;
            for (const auto& [cell, other] : codes)
                if (cell.x == x && cell.y == y) code = other;
            const ServerPoint at = ChessCoord::toServer(x, y, camp);
            JunQi::ChessInfo* piece = m.add_chessinfos();
            piece->set_chessid(ChessCoord::codeToWire(code));
            piece->set_camp(camp);
            piece->set_srcx(at.x);
            piece->set_srcy(at.y);
            piece->set_status(ChessCoord::stateToWire(CELL_FACE_UP));
        }
    }
    return m;
}
