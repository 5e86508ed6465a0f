/*
 * Converts cells and piece codes between the client's local form and the server's. toServer and
 * fromServer are inverses for the same own camp.
 */
#include "ChessCoord.h"

ChessPoint ChessCoord::unpack(int value) {
    ChessPoint p;
    p.x = static_cast<unsigned char>((value >> 4) & 15);
    p.y = static_cast<unsigned char>(value & 15);
    return p;
}

ServerPoint ChessCoord::toServer(int x, int y, int ownCamp) {
    if (ownCamp == 0) {
        return {x + 1, y + 1};
    }
    // For camp 1 the board is turned by 180 degrees: local (0, 0) becomes (5, 12), and fromServer
    // maps that back to (0, 0).
    return {kBoardWidth - x, kBoardHeight - y};
}

bool ChessCoord::fromServer(int x, int y, int ownCamp, ChessPoint& local) {
    if (x < 1 || x > kBoardWidth || y < 1 || y > kBoardHeight) {
        return false;
    }
    const int lx = ownCamp == 0 ? x - 1 : kBoardWidth - x;
    const int ly = ownCamp == 0 ? y - 1 : kBoardHeight - y;
    local.x = static_cast<unsigned char>(lx);
    local.y = static_cast<unsigned char>(ly);
    return true;
}

bool ChessCoord::codeFromWire(int wire, unsigned char& code) {
    if (wire < 0 || wire >= kChessCodeCount) {
        return false;
    }
    code = static_cast<unsigned char>(wire + 1);
    return true;
}
