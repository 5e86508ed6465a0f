#include "AutoPlayer.h"

#include <algorithm>

#include "CChessLogic.h"
#include "ChessCoord.h"
#include "CommonDlg.h"
#include "ChessSideColors.h"
#include "ContinueLogin.h"
#include "Director.h"
#include "GameLayer.h"
#include "GameReport.h"
#include "GlobalValue.h"
#include "HostOutput.h"
#include "HostTouch.h"
#include "InputSimulator.h"
#include "Scene.h"
#include "Widget.h"

namespace {

// A button does its work over a few frames and the server answers: the
// next look at the stage waits at least this long after one.
constexpr std::chrono::milliseconds kButtonPause{600};
// The quick start waits for the server's table.
constexpr std::chrono::milliseconds kSeatPause{2000};
constexpr int kPlacementSwaps = 3;
constexpr std::chrono::milliseconds kIdlePause{100};
// Beside the side menu, which slides in from the left.
constexpr float kOutsideMenuX = 560;
constexpr float kOutsideMenuY = 480;

bool shown(const engine::Node* root, const char* name) {
    engine::Widget* w = GameReport::findWidget(root, name);
    return w && GameReport::isShown(w);
}

bool usable(const engine::Node* root, const char* name) {
    engine::Widget* w = GameReport::findWidget(root, name);
    return w && GameReport::isShown(w) && w->isTouchEnabled() && w->isBright();
}

// The pop-up of that kind, when one is shown.
template <class Popup>
const Popup* popupShown(const engine::Node* root) {
    for (const engine::Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* popup = dynamic_cast<const Popup*>(child)) return popup;
        if (const Popup* found = popupShown<Popup>(child)) return found;
    }
    return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(unsigned seed, std::chrono::milliseconds pause, int games,
                       HostOutput* output)
    : m_random(seed), m_pause(pause), m_output(output), m_gamesLeft(games > 0 ? games : -1) {}

std::vector<AutoPlayer::Move> AutoPlayer::legalMoves(
    const tagChessItem board[kBoardWidth][kBoardHeight]) {
    const int own = chessSideColors().mine;
    CChessLogic rules;
    std::vector<Move> moves;
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            if (!rules.AbleMove(own, board, x, y)) continue;
            std::vector<int> reach;
            if (!rules.getChessPath(board, x, y, reach)) continue;
            const size_t first = moves.size();
            for (int packed : reach) {
                ChessPoint to = ChessCoord::unpack(packed);
                bool seen = false;
                for (size_t i = first; i < moves.size(); ++i) seen |= moves[i].to == to;
                if (seen) continue;
                const tagChessItem& target = board[to.x][to.y];
                moves.push_back({ChessPoint{static_cast<unsigned char>(x), static_cast<unsigned char>(y)},
                                 to, target.state != CELL_EMPTY && target.color != own});
            }
        }
    }
    return moves;
}

AutoPlayer::Move AutoPlayer::choose(const std::vector<Move>& moves, std::mt19937& random) {
    std::vector<Move> captures, forward;
    for (const Move& m : moves) {
        if (m.capture) captures.push_back(m);
        if (!m.capture && m.to.y > m.from.y) forward.push_back(m);
    }
    auto pickFrom = [&random](const std::vector<Move>& list) {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
    };
    const int roll = std::uniform_int_distribution<int>(0, 3)(random);
    if (!captures.empty() && roll < 3) return pickFrom(captures);
    if (!forward.empty() && roll < 2) return pickFrom(forward);
    return pickFrom(moves);
}

bool AutoPlayer::chooseSwap(const tagChessItem board[kBoardWidth][kBoardHeight], std::mt19937& random,
                            ChessPoint* a, ChessPoint* b) {
    const int own = chessSideColors().mine;
    std::vector<ChessPoint> pieces;
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kOwnHalfRows; ++y)
            if (board[x][y].state != CELL_EMPTY && board[x][y].color == own && board[x][y].code != CHESS_NONE)
                pieces.push_back(ChessPoint{static_cast<unsigned char>(x), static_cast<unsigned char>(y)});
    if (pieces.size() < 2) return false;
    tagChessItem copy[kBoardWidth][kBoardHeight];
    CChessLogic rules;
    std::uniform_int_distribution<size_t> any(0, pieces.size() - 1);
    // A few tries: most pairs of a full half may change places.
    for (int attempt = 0; attempt < 20; ++attempt) {
        ChessPoint p = pieces[any(random)], q = pieces[any(random)];
        if (p == q || board[p.x][p.y].code == board[q.x][q.y].code) continue;
        std::copy(&board[0][0], &board[0][0] + kBoardWidth * kBoardHeight, &copy[0][0]);
        if (!rules.swapChess(copy, p.x, p.y, q.x, q.y, false)) continue;
        *a = p;
        *b = q;
        return true;
    }
    return false;
}

void AutoPlayer::update(Clock::time_point now) {
    if (now < m_next || m_gamesLeft == 0) return;
    std::chrono::milliseconds pause = m_pause;
    // With nothing to do it looks again a little later, not every frame.
    if (!act(&pause)) pause = std::min(m_pause, kIdlePause);
    m_next = now + pause;
}

bool AutoPlayer::tap(const std::string& widget) {
    if (!engine::InputSimulator::touchWidget(widget)) return false;
    m_output->line("auto: tap " + widget);
    return true;
}

bool AutoPlayer::tapIn(const engine::Node* root, const std::string& widget) {
    engine::Widget* w = GameReport::findWidget(root, widget);
    if (!w || !GameReport::isShown(w)) return false;
    const engine::Size& size = w->getContentSize();
    engine::InputSimulator::touchAt(w->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    m_output->line("auto: tap " + widget);
    return true;
}

bool AutoPlayer::tapCell(ChessPoint cell) {
    std::string why;
    if (!HostTouch::tapCell(cell.x, cell.y, &why)) return false;
    m_output->line("auto: cell " + std::to_string(cell.x) + " " + std::to_string(cell.y));
    if (!why.empty()) m_output->line(why);
    return true;
}

bool AutoPlayer::act(std::chrono::milliseconds* pause) {
    GameLayer* game = GameReport::gameOnStage();
    if (game) {
        m_seated = true;
        m_connectionLost = false;
        return actInGame(*game, pause);
    }
    m_lastState = -1;
    m_pending = false;
    engine::Node* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return false;
    if (!g_lobby.getLoginState()) {
        // The connection is gone: the lobby's dialog offers to log in again,
        // and once back the player goes on playing, as a person would.
        m_connectionLost = true;
        const CommonDlg* dialog = popupShown<CommonDlg>(scene);
        if (!dialog || !usable(dialog, "m_btnOK")) return false;
        *pause = std::max(m_pause, kSeatPause);
        return tapIn(dialog, "m_btnOK");
    }
    // Once it has left a table it stays in the lobby: the person took it
    // out. Put out by a lost connection, it takes a quick start again.
    if (m_seated && !m_connectionLost) return false;
    // The daily reward covers the lobby and takes every touch: a person
    // claims it (when it can be claimed) and closes it first.
    if (const ContinueLogin* reward = popupShown<ContinueLogin>(scene)) {
        *pause = std::max(m_pause, kButtonPause);
        const char* button = usable(reward, "m_sptGetReword") ? "m_sptGetReword" : "m_btnClose";
        return tapIn(reward, button);
    }
    if (shown(scene, "m_btnQuckStart") && tap("m_btnQuckStart")) {
        *pause = std::max(m_pause, kSeatPause);
        return true;
    }
    return false;
}

bool AutoPlayer::actInGame(GameLayer& game, std::chrono::milliseconds* pause) {
    const int state = game.getGameState();
    // A result takes the game from play back to waiting.
    if (m_lastState == 2 && state == 0 && m_gamesLeft > 0 && --m_gamesLeft == 0) {
        m_output->line("auto: the games are played, the automatic player stops");
        return false;
    }
    if (state != m_lastState) {
        m_lastState = state;
        m_pending = false;
        m_swapsLeft = kPlacementSwaps;
    }
    const std::chrono::milliseconds buttonPause = std::max(m_pause, kButtonPause);
    // A tip goes by itself (the result's after its time): a person reads it
    // before touching anything.
    if (game.getChildByTag(GameLayer::kTagTips)) return false;
    // An open side menu (a tap on the settings button opens it) is closed by
    // a touch outside it.
    if (engine::Node* menu = game.getChildByTag(GameLayer::kTagControl)) {
        if (!menu->isVisible()) return false;
        engine::InputSimulator::touchAt(engine::Point(kOutsideMenuX, kOutsideMenuY));
        m_output->line("auto: a touch beside the side menu closes it");
        *pause = buttonPause;
        return true;
    }
    // Pop-ups in front of the board first, as a person would.
    for (const char* button : {"m_btnRefuse", "m_btnReady"}) {
        if (!usable(&game, button)) continue;
        *pause = buttonPause;
        return tap(button);
    }
    if (state == 0) {
        if (!usable(&game, "m_btnStart")) return false;
        *pause = buttonPause;
        return tap("m_btnStart");
    }
    const tagChessItem(*board)[kBoardHeight] = game.getBoard();
    tagChessItem cells[kBoardWidth][kBoardHeight];
    std::copy(&board[0][0], &board[0][0] + kBoardWidth * kBoardHeight, &cells[0][0]);
    if (m_pending) {
        m_pending = false;
        if (game.isSelected() && game.getSource() == m_pendingFrom) return tapCell(m_pendingTo);
    }
    if (state == 1) {
        if (game.isPlacementLocked() || !GameReport::pickerOffers(game).empty()) return false;
        ChessPoint a, b;
        if (m_swapsLeft > 0 && !game.isSelected() && chooseSwap(cells, m_random, &a, &b)) {
            --m_swapsLeft;
            m_pending = true;
            m_pendingFrom = a;
            m_pendingTo = b;
            return tapCell(a);
        }
        *pause = buttonPause;
        return tap("m_btnCompletePlace");
    }
    if (state != 2 || !GameReport::ownTurn(game)) return false;
    std::vector<Move> moves = legalMoves(cells);
    if (moves.empty()) return false;
    Move move = choose(moves, m_random);
    m_pending = true;
    m_pendingFrom = move.from;
    m_pendingTo = move.to;
    return tapCell(move.from);
}
