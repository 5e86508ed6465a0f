// The Junqi game messages the table hands over: one handler per game command
// id, each parsing a fresh message, converting cells and codes to the local
// view at once and driving the game screen.
#include "CGameLogic.h"

#include <algorithm>
#include <cstring>

#include "ChessCoord.h"
#include "ChessLayout.h"
#include "GameConfig.h"
#include "IGameLayer.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "ITable.h"
#include "JunQi.pb.h"
#include "Log.h"
#include "ProtoUtil.h"
#include "ReplayWrites.h"

namespace {

const int kMoveSeconds = 20;
// More entries than the board has cells (or a side has pieces) are the
// server's fault; the rest of such a list is dropped.
const int kMaxPathCells = kBoardWidth * kBoardHeight;
const int kMaxBoardPieces = 2 * kPiecesPerSide;

// Bounds of the numbers a returning player's state restores; past them a
// number is the server's fault, and the screen's counting and clock
// arithmetic would overflow on it.
// The longest clock the game runs is the 60 s placement clock.
const int kMaxClockSeconds = 60;
// The game time display runs to 99:59:59.
const int kMaxGameSeconds = 99 * 3600 + 59 * 60 + 59;
// Every time-out uses up a whole move clock.
const int kMaxTimeOuts = kMaxGameSeconds / kMoveSeconds;
// Three peace offers are allowed in a game; a higher count says the same.
const int kMaxPeaceOffers = 3;
// Far beyond any game, with room left for the screen to count on.
const int kMaxSteps = 99999;

bool isSeat(int seat) {
    return seat == 0 || seat == 1;
}

// A seat of the two-seat table; any other drops its message with a log line.
bool knownSeat(int seat, const char* what) {
    if (isSeat(seat)) return true;
    engine::log("%s: seat %d is no seat; dropped", what, seat);
    return false;
}

// The value within 0 to high; the nearer bound (logged) when outside.
int bounded(int value, int high, const char* what) {
    if (value >= 0 && value <= high) return value;
    const int kept = value < 0 ? 0 : high;
    engine::log("reconnect: %s %d is outside 0 to %d; %d taken", what, value, high, kept);
    return kept;
}

// 1000, 1001 and 4001 take the full parse, every other message the partial
// one; neither result is looked at, so a message short of a required field
// is still read with that field at its default.
template <class M>
M parseFull(const std::string& bytes) {
    M m;
    (void)m.ParseFromString(bytes);
    return m;
}

template <class M>
M parsePartial(const std::string& bytes) {
    M m;
    (void)platmsg::parsePartialFromString(m, bytes, true);
    return m;
}

tagChessItem cellOf(int color, int code, int state) {
    return tagChessItem{static_cast<unsigned char>(color), static_cast<unsigned char>(code),
                        static_cast<unsigned char>(state)};
}

}  // namespace

const CGameLogic::MessageRoute CGameLogic::kMessageRoutes[] = {
    {1000, "OnUserReady", &CGameLogic::OnUserReady},
    {1001, "OnNotifyGameInfo", &CGameLogic::OnNotifyGameInfo},
    {1002, "onGameReconnect", &CGameLogic::onGameReconnect},
    {2002, "onGameEndPlacement", &CGameLogic::onGameEndPlacement},
    {2003, "onPlayingStart", &CGameLogic::onPlayingStart},
    {3001, "onGameAction", &CGameLogic::onGameAction},
    {3002, "onShowJunqi", &CGameLogic::onShowJunqi},
    {3003, "onPeaceAndLoss", &CGameLogic::onPeaceAndLoss},
    {3004, "onConfirmPeace", &CGameLogic::onConfirmPeace},
    {3005, nullptr, &CGameLogic::onPlaySituation},
    {4000, "onGameResult", &CGameLogic::onGameResult},
    {4001, nullptr, &CGameLogic::onPlayBack},
};

void CGameLogic::onGameMessage(int, int gameCmdId, std::string bytes) {
    engine::log("%s enter", "onGameMessage");
    engine::log("game messagce cmdid:%d", gameCmdId);
    for (const MessageRoute& route : kMessageRoutes) {
        if (route.gameCmdId != gameCmdId) continue;
        if (route.name) engine::log("%s enter", route.name);
        (this->*route.handler)(bytes);
        return;
    }
}

// Cells, codes and camps.

void CGameLogic::setCamp(int camp) {
    m_nMyCamp = camp;
    g_lobby.setMyChessColor(ChessCoord::colorOfCamp(m_nMyCamp));
    g_lobby.setOtherChessColor(ChessCoord::otherColorOfCamp(m_nMyCamp));
}

bool CGameLogic::localCell(int x, int y, const char* what, ChessPoint& out) const {
    if (ChessCoord::fromServer(x, y, m_nMyCamp, out)) return true;
    engine::log("%s: cell (%d, %d) is off the board; dropped", what, x, y);
    return false;
}

bool CGameLogic::localPiece(const JunQi::ChessInfo& piece, bool showOtherCodes, ChessPoint& at,
                            tagChessItem& cell) const {
    if (!localCell(piece.srcx(), piece.srcy(), "piece", at)) return false;
    const bool own = piece.camp() == m_nMyCamp;
    unsigned char code = CHESS_NONE;
    if ((own || showOtherCodes) && !ChessCoord::codeFromWire(piece.chessid(), code)) {
        engine::log("piece at (%d, %d): code %d is out of range; dropped", piece.srcx(),
                    piece.srcy(), piece.chessid());
        return false;
    }
    cell = cellOf(own ? ChessCoord::colorOfCamp(m_nMyCamp) : ChessCoord::otherColorOfCamp(m_nMyCamp),
                  code, CELL_FACE_UP);
    return true;
}

void CGameLogic::placePieces(const google::protobuf::RepeatedPtrField<JunQi::ChessInfo>& pieces,
                             bool showOtherCodes, const char* what) {
    int taken = 0;
    for (const JunQi::ChessInfo& piece : pieces) {
        if (++taken > kMaxBoardPieces) {
            engine::log("%s: more than %d pieces; the rest dropped", what, kMaxBoardPieces);
            break;
        }
        ChessPoint at;
        tagChessItem cell;
        if (localPiece(piece, showOtherCodes, at, cell)) m_board[at.x][at.y] = cell;
    }
}

void CGameLogic::clearBoard() {
    std::memset(m_board, 0, sizeof m_board);
}

void CGameLogic::fillUnknownOpponent() {
    ChessLayout::fill(CHESS_TYPE_PLACING, 1, ChessCoord::colorOfCamp(m_nMyCamp),
                      ChessCoord::otherColorOfCamp(m_nMyCamp), m_board);
}

// The handlers.

void CGameLogic::OnUserReady(const std::string& bytes) {
    auto m = parseFull<JunQi::Ans_PlayerReady>(bytes);
    int view = SwitchViewSeatId(m.seatid());
    if (m_pGameLayer && view >= 0) m_pGameLayer->setPlayerReady(view, true);
}

void CGameLogic::OnNotifyGameInfo(const std::string& bytes) {
    auto m = parseFull<JunQi::Ans_EnterGame>(bytes);
    if (ITable* table = getTable()) (void)table->getTableInfo();
    m_nTableStatus = m.tablestatus();
    if (m_pGameLayer) m_pGameLayer->initTableInfo();
    for (const JunQi::SeatInfo& seat : m.seatinfo()) {
        if (seat.userid() == m_nMyUserId) setCamp(seat.playercamp());
    }
    engine::log("%s exit", "OnNotifyGameInfo");
}

void CGameLogic::onGameReconnect(const std::string& bytes) {
    auto m = parsePartial<JunQi::Ans_PlayerInfo>(bytes);
    if (m.userid() != m_nMyUserId) return;
    setCamp(m.camp());
    const int clock = bounded(m.curcountstime(), kMaxClockSeconds, "clock seconds");
    const int status = m.tablestatus();
    switch (status) {
    case 0:
    case 1:
        if (m_pGameLayer) m_pGameLayer->setGameState(status, false, clock);
        return;
    case 2:
        if (m_pGameLayer) {
            m_pGameLayer->setGameState(1, false, clock);
            m_pGameLayer->setPlacementState(true);
        }
        // Both halves unknown: the local pieces follow in the message.
        for (int x = 0; x < kBoardWidth; ++x)
            for (int y = 0; y < kBoardHeight; ++y)
                m_board[x][y] = m_chessLogic.IsBarback(x, y)
                                    ? cellOf(0, 0, 0)
                                    : cellOf(ChessCoord::otherColorOfCamp(m_nMyCamp), CHESS_NONE,
                                             CELL_FACE_UP);
        break;
    case 3:
        if (m_pGameLayer) m_pGameLayer->setGameState(2, false);
        clearBoard();
        break;
    default:
        // No board to rebuild for a status the game does not have.
        engine::log("reconnect: table status %d unknown; ignored", status);
        return;
    }
    placePieces(m.chess(), false, "reconnect");
    if (isSeat(m.curplayer())) {
        m_nTurnSeat = m.curplayer();
        if (m_pGameLayer) m_pGameLayer->setTimer(SwitchViewSeatId(m_nTurnSeat), clock);
    } else {
        engine::log("reconnect: seat to move %d is no seat; no clock", m.curplayer());
    }
    if (!m_pGameLayer) return;
    m_pGameLayer->setPeaceTime(bounded(m.qiuhenums(), kMaxPeaceOffers, "peace offers"), 1);
    m_pGameLayer->addTimeOutNum(bounded(m.timeoutnums(), kMaxTimeOuts, "time-outs"), 1);
    m_pGameLayer->makeReconnect(m_board, bounded(m.gametime(), kMaxGameSeconds, "game seconds"),
                                bounded(m.steps(), kMaxSteps, "moves"));
}

const char* CGameLogic::readOwnPlacement(
    const google::protobuf::RepeatedPtrField<JunQi::ChessInfo>& pieces,
    std::vector<tagChessItem>& cells, std::vector<ChessPoint>& points) const {
    if (pieces.size() != kPiecesPerSide) return "not 25 pieces";
    bool taken[kBoardWidth][kOwnHalfRows] = {};
    int left[kChessCodeCount + 1] = {};
    for (int code = CHESS_JUNQI; code <= kChessCodeCount; ++code)
        left[code] = ChessLayout::piecesPerSide(code);
    for (const JunQi::ChessInfo& piece : pieces) {
        ChessPoint at;
        tagChessItem cell;
        if (!localPiece(piece, true, at, cell)) return "a piece off the board or without its code";
        if (at.y >= kOwnHalfRows || CChessLogic::IsBarback(at.x, at.y))
            return "a piece outside the own half's free cells";
        if (taken[at.x][at.y]) return "two pieces on one cell";
        taken[at.x][at.y] = true;
        if (--left[cell.code] < 0) return "not the full set of pieces";
        cell.color = static_cast<unsigned char>(ChessCoord::colorOfCamp(m_nMyCamp));
        cells.push_back(cell);
        points.push_back(at);
    }
    return nullptr;
}

void CGameLogic::onGameEndPlacement(const std::string& bytes) {
    auto m = parsePartial<JunQi::Ans_Layout>(bytes);
    if (!isSeat(m.seatid()) || m.seatid() != ownSeat()) {
        if (m_pGameLayer) m_pGameLayer->placementFinish(GAME_TIPS_OTHER_PLACED);
        return;
    }
    // The own placement comes back as the placement rules left it: all 25 pieces, one on
    // each free cell of the own half. Anything else would draw pieces no side can have.
    std::vector<tagChessItem> cells;
    std::vector<ChessPoint> points;
    if (const char* fault = readOwnPlacement(m.chessinfos(), cells, points)) {
        engine::log("own placement: %s; dropped", fault);
        return;
    }
    clearBoard();
    fillUnknownOpponent();
    for (size_t i = 0; i < cells.size(); ++i) m_board[points[i].x][points[i].y] = cells[i];
    if (!m_pGameLayer) return;
    m_pGameLayer->setPlacement(cells, points);
    m_pGameLayer->placementFinish(GAME_TIPS_PLACEMENT_ACCEPTED);
}

void CGameLogic::onPlayingStart(const std::string& bytes) {
    m_lastReplayFile.clear();
    // Writes of the game before still under way report into its own record.
    m_replayWrites = std::make_shared<ReplayWrites>();
    auto m = parsePartial<JunQi::Ans_GameBegin>(bytes);
    if (m_pGameLayer) {
        m_pGameLayer->setGameState(2, false);
        m_pGameLayer->showGameTips(GAME_TIPS_START, 0, 0);
    }
    if (!isSeat(m.banker())) {
        engine::log("game begin: first seat %d is no seat; no clock", m.banker());
        return;
    }
    m_nTurnSeat = m.banker();
    if (m_pGameLayer) m_pGameLayer->setTimer(SwitchViewSeatId(m_nTurnSeat), kMoveSeconds);
}

bool CGameLogic::readMove(const JunQi::Ans_PlayChess& m, ShownMove& out) const {
    const int result = m.result();
    if (result != 0 && (!localCell(m.srcx(), m.srcy(), "move start", out.from) ||
                        !localCell(m.disx(), m.disy(), "move target", out.to)))
        return false;

    for (const JunQi::PathInfo& p : m.path()) {
        if (p.x() == 0 && p.y() == 0) continue;
        if (static_cast<int>(out.path.size()) == kMaxPathCells) {
            engine::log("move: path longer than the board; the rest dropped");
            break;
        }
        ChessPoint cell;
        if (localCell(p.x(), p.y(), "path", cell)) out.path.push_back(cell);
    }
    out.path.push_back(out.to);

    const int ownColor = ChessCoord::colorOfCamp(m_nMyCamp);
    out.survivor = m_board[out.from.x][out.from.y];
    bool survivorIsOwn = out.survivor.color == ownColor;
    bool ownCodeBad = false;
    if (m.has_backchess()) {
        const JunQi::ChessInfo& back = m.backchess();
        survivorIsOwn = back.camp() == m_nMyCamp;
        unsigned char code = CHESS_NONE;
        ownCodeBad = survivorIsOwn && !ChessCoord::codeFromWire(back.chessid(), code);
        out.survivor =
            cellOf(back.camp() == 0 ? CHESS_COLOR_RED : CHESS_COLOR_BLUE, code, CELL_FACE_UP);
    } else if (result != 0) {
        engine::log("move: no surviving piece; the mover stays as it was");
    }

    if (result == 0 || result == 1) {
        out.outcome = static_cast<ChessAction>(result);
    } else if (result == 2 || result == 3) {
        out.outcome = survivorIsOwn ? CHESS_ACTION_OWN_STANDS : CHESS_ACTION_OTHER_STANDS;
    } else {
        out.outcome = CHESS_ACTION_BOTH_REMOVED;
        out.survivor = cellOf(0, 0, 0);
    }
    // An own piece always carries its code; only a move leaving the survivor on the board
    // would draw one without it.
    const bool survivorDrawn =
        out.outcome != CHESS_ACTION_NONE && out.outcome != CHESS_ACTION_BOTH_REMOVED;
    if (ownCodeBad && survivorDrawn) {
        engine::log("move: surviving own piece's code %d is out of range; dropped",
                    m.backchess().chessid());
        return false;
    }
    return true;
}

void CGameLogic::onGameAction(const std::string& bytes) {
    auto m = parsePartial<JunQi::Ans_PlayChess>(bytes);
    const int result = m.result();
    if (result == 0 && m.nextseatid() != ownSeat() && m_pGameLayer)
        m_pGameLayer->addTimeOutNum(1, 0);
    // A move that cannot be drawn is dropped and the board stays as it was; the turn passes
    // all the same, so the player to move is not left without the turn and its clock.
    ShownMove move;
    const bool drawable = readMove(m, move);
    engine::log("====== the result is %d====", result);

    if (drawable && move.outcome != CHESS_ACTION_NONE) {
        m_board[move.from.x][move.from.y] = cellOf(0, 0, 0);
        m_board[move.to.x][move.to.y] = move.survivor;
    }
    if (isSeat(m.nextseatid())) {
        m_nTurnSeat = m.nextseatid();
        if (m_pGameLayer) m_pGameLayer->setTimer(SwitchViewSeatId(m_nTurnSeat), kMoveSeconds);
    } else {
        engine::log("move: next seat %d is no seat; no clock", m.nextseatid());
    }
    if (drawable && m_pGameLayer)
        m_pGameLayer->setUserAction(move.from, move.to, move.outcome, move.survivor, move.path);
}

void CGameLogic::onShowJunqi(const std::string& bytes) {
    auto m = parsePartial<JunQi::Ans_ShowJunqi>(bytes);
    const int flags[2][2] = {{m.junqix1(), m.junqiy1()}, {m.junqix2(), m.junqiy2()}};
    for (const auto& flag : flags) {
        if (flag[0] == 0 || flag[1] == 0) continue;
        ChessPoint at;
        if (!localCell(flag[0], flag[1], "flag", at)) continue;
        tagChessItem& cell = m_board[at.x][at.y];
        if (cell.state != CELL_EMPTY) cell.code = CHESS_JUNQI;
        if (m_pGameLayer) m_pGameLayer->showChess(at.x, at.y, CHESS_JUNQI);
    }
}

void CGameLogic::onPeaceAndLoss(const std::string& bytes) {
    auto m = parsePartial<JunQi::FinishGame>(bytes);
    if (!knownSeat(m.seatid(), "peace or surrender") || !m_pGameLayer) return;
    if (m.seatid() == ownSeat()) {
        if (m.type() == 1 && m.iscanfinish() == 1)
            m_pGameLayer->canNotPeaceOrLoss(1, 1);
        else if (m.type() == 0 && m.iscanfinish() > 0)
            m_pGameLayer->canNotPeaceOrLoss(0, m.iscanfinish());
        return;
    }
    if (m.type() == 0) m_pGameLayer->confirmPeace();
}

void CGameLogic::onConfirmPeace(const std::string& bytes) {
    auto m = parsePartial<JunQi::ConfirmFinish>(bytes);
    if (knownSeat(m.seatid(), "peace answer") && m.seatid() == ownSeat() && m_pGameLayer)
        m_pGameLayer->confirmPeace();
}

void CGameLogic::onPlaySituation(const std::string& bytes) {
    if (m_pGameLayer) m_pGameLayer->gameMessage(bytes);
}

void CGameLogic::onGameResult(const std::string& bytes) {
    auto m = parsePartial<JunQi::Ans_Result>(bytes);
    clearBoard();
    placePieces(m.leftchess(), true, "result");
    const int own = ownSeat();
    if (!isSeat(m.seatid()) || m.seatid() != own) return;
    std::string names[2];
    names[0] = getMePlayerInfo().NickName;
    m_playerLock.Lock();
    for (const PlayerInfo& p : m_players)
        if (p.SeatID != own) names[1] = p.NickName;
    m_playerLock.Unlock();
    if (m_pGameLayer)
        m_pGameLayer->showResult(m_board, m.iswin(), m.resultinfo(), m.coins(), names);
}

void CGameLogic::onPlayBack(const std::string& bytes) {
    parsePlayBackData(bytes);
}

void CGameLogic::parsePlayBackData(const std::string& bytes) {
    auto m = parseFull<JunQi::Ans_Replay>(bytes);
    GameSDK* sdk = g_lobby.getGameSDK();
    const int userId = sdk ? sdk->getGameManager()->getUserId() : m_nMyUserId;
    const int gameId = g_pGameConfig ? g_pGameConfig->getGameID() : 0;
    // An answer without actions writes nothing and keeps the last name.
    if (m.actions_size() == 0) return;
    m_replayWrites->start(std::make_shared<const JunQi::Ans_Replay>(std::move(m)), userId, gameId);
}

const std::string& CGameLogic::lastReplayFile() {
    // Only a file that was written is one the screen can play.
    std::string last = m_replayWrites->takeLast();
    if (!last.empty()) m_lastReplayFile = std::move(last);
    return m_lastReplayFile;
}

void CGameLogic::createFileName(std::string& name) {
    for (char gone : {'-', ' ', ':'})
        name.erase(std::remove(name.begin(), name.end(), gone), name.end());
}
