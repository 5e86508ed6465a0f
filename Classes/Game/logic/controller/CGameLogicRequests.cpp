// The local player's requests: one Junqi message each, built from the local
// view with cells in server coordinates, sent through the registered table.
#include "CGameLogic.h"

#include "ChessCoord.h"
#include "IGameLayer.h"
#include "ITable.h"
#include "JunQi.pb.h"
#include "Log.h"

namespace {

// Each request shares its number with the incoming message on the same matter in kMessageRoutes,
// so a 3001 sent here is met by onGameAction when a 3001 arrives.
enum GameCommand {
    kCmdLayout = 2002,
    kCmdPlayChess = 3001,
    kCmdFinishGame = 3003,
    kCmdConfirmFinish = 3004,
};

// Without a table the message is only logged and lost; callers get no result and nothing is queued
// for later.
void send(ITable* table, int gameCmdId, const google::protobuf::MessageLite& message) {
    if (!table) {
        engine::log("game command %d: no table; not sent", gameCmdId);
        return;
    }
    table->sendGameMessage(0, gameCmdId, message);
}

}  // namespace

// The caller must hand over at least kPiecesPerSide entries, since only a null pointer is caught.
// Each entry is copied and its srcx and srcy turned from local to server cells on the copy, so the
// caller's array stays local.
void CGameLogic::sendPlacement(const JunQi::ChessInfo* pieces) {
    engine::log("%s enter", "sendPlacement");
    if (!pieces) return;
    JunQi::Req_Layout m;
    m.set_seatid(getMePlayerInfo().SeatID);
    for (int i = 0; i < kPiecesPerSide; ++i) {
        const JunQi::ChessInfo& local = pieces[i];
        ServerPoint at = ChessCoord::toServer(local.srcx(), local.srcy(), m_nMyCamp);
        JunQi::ChessInfo* piece = m.add_chessinfo();
        piece->set_chessid(local.chessid());
        piece->set_camp(local.camp());
        piece->set_srcx(at.x);
        piece->set_srcy(at.y);
        piece->set_status(local.status());
    }
    send(getTable(), kCmdLayout, m);
}

// m_board is not touched here: the piece moves on it once onGameAction reads the server's message.
// The path goes out in the order given, and an empty one sends no steps.
void CGameLogic::sendGameAction(tagChessItem piece, ChessPoint from, ChessPoint to,
                                std::vector<ChessPoint> path) {
    engine::log("%s enter", "sendGameAction");
    JunQi::Req_PlayChess m;
    m.set_seatid(getMePlayerInfo().SeatID);
    ServerPoint src = ChessCoord::toServer(from, m_nMyCamp);
    ServerPoint dst = ChessCoord::toServer(to, m_nMyCamp);
    JunQi::ChessInfo* chess = m.mutable_chess();
    // A tagChessItem holds the local code, so it is converted here, whereas sendPlacement passes
    // on a chessid as it stands.
    chess->set_chessid(ChessCoord::codeToWire(piece.code));
    chess->set_camp(m_nMyCamp);
    chess->set_srcx(src.x);
    chess->set_srcy(src.y);
    chess->set_status(0);
    m.set_disx(dst.x);
    m.set_disy(dst.y);
    engine::log("--------the source is (%d, %d)---------", src.x, src.y);
    engine::log("--------the target is (%d, %d)---------", dst.x, dst.y);
    for (const ChessPoint& p : path) {
        ServerPoint at = ChessCoord::toServer(p, m_nMyCamp);
        JunQi::PathInfo* step = m.add_path();
        step->set_x(at.x);
        step->set_y(at.y);
        engine::log("--------the path is (%d, %d)---------", at.x, at.y);
    }
    engine::log("the send to server is (%d), camp is (%d)", chess->chessid(), chess->camp());
    send(getTable(), kCmdPlayChess, m);
}

void CGameLogic::sendReqPeaceOrLoss(int type) {
    engine::log("%s enter", "sendReqPeaceOrLoss");
    JunQi::FinishGame m;
    m.set_seatid(getMePlayerInfo().SeatID);
    m.set_type(type);
    // Type 0 is the peace offer. Mode 0 adds one to the screen's count at once, where
    // onGameReconnect uses mode 1 to set the restored total.
    if (type == 0 && m_pGameLayer) m_pGameLayer->setPeaceTime(1, 0);
    send(getTable(), kCmdFinishGame, m);
}

void CGameLogic::sendAgreePeace(int isFinish) {
    engine::log("%s enter", "sendAgreePeace");
    JunQi::ConfirmFinish m;
    m.set_seatid(getMePlayerInfo().SeatID);
    m.set_isfinish(isFinish);
    send(getTable(), kCmdConfirmFinish, m);
}
