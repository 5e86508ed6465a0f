/*
 * Turns the game screen's node tree, together with the controller behind g_game, into text lines,
 * a board picture and tap points. gameOnStage finds the screen; the other functions start from it
 * or one of its nodes and keep nothing between calls, so each answer holds only for the moment it
 * was read. Widgets are looked up by name with findWidget and then tested with isShown, because a
 * widget can exist while it or a parent is hidden. describe joins the state, clock, picker, tip,
 * result and chat lines in that order, while describeSeats takes its names from the controller.
 */
#include "GameReport.h"

#include <cstdlib>

#include "CGameLogic.h"
#include "ChessBorad.h"
#include "ChessEntity.h"
#include "ChessSideColors.h"
#include "Director.h"
#include "Game.h"
#include "GameLayer.h"
#include "Label.h"
#include "NumberLabel.h"
#include "Scene.h"
#include "Sprite.h"
#include "TransitionScene.h"

namespace {

// Indexed by getGameState(), 0 to 2. describe() tests that range before it indexes, so a further
// state needs a name here and a wider test there.
const char* const kStateNames[] = {"waiting", "placement", "playing"};

// Pictures of the screen's pop-ups that say something on their own.
struct ShownPicture {
    const char* widget;
    const char* line;
    // Number labels whose values follow the line as "a of b".
    const char* count;
    const char* limit;
};
// The widget names must match the screen's own exactly, since findWidget compares them whole. A
// null count means the line stands alone, and then limit is not read either.
const ShownPicture kPictures[] = {
    {"m_laySearch", "waiting: looking for an opponent", nullptr, nullptr},
    {"m_sptGameStart", "tip: the game starts", nullptr, nullptr},
    {"m_sptChaoshiTips", "tip: move time-out", "m_atlAreadyChaoshi", "m_atlFinalChaoshi"},
    {"m_sptChongfuTips", "tip: repeated move", "m_atlAreadyChongfu", "m_atlFinalChongfu"},
};

// The screen's chat bubbles and faces.
const int kTagShowChat = 140;
const int kTagShowExpression = 141;

// The half of the screen a bubble or a face is drawn in tells its seat.
const float kScreenMiddle = 480;

// Empty both when no widget has the name and when the one found is no NumberLabel, so callers need
// no null test.
std::string numberOf(const engine::Node* root, const char* name) {
    auto* label = dynamic_cast<engine::NumberLabel*>(GameReport::findWidget(root, name));
    return label ? label->getStringValue() : std::string();
}

engine::Point worldPoint(const engine::Node& node) {
    // A node's position is relative to its parent, so the parent converts it, not the node itself.
    const engine::Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

template <class T>
void collectShown(const engine::Node* root, std::vector<const T*>* out) {
    // Depth first, a parent before its children. A hidden child cuts off its whole subtree, but
    // the root's own visibility is not tested: callers check it before they call.
    for (const engine::Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* t = dynamic_cast<const T*>(child)) out->push_back(t);
        collectShown(child, out);
    }
}

void describeClock(const GameLayer& game, std::vector<std::string>* lines) {
    const engine::Node* clock = &game;  // its widgets' names are the screen's own
    // One shown panel of the three is enough for the clock to count as running.
    bool running = false;
    for (const char* panel : {"m_pPanel0", "m_pPanel1", "m_pPanel2"})
        if (engine::Widget* w = GameReport::findWidget(clock, panel)) running |= GameReport::isShown(w);
    std::string value = numberOf(clock, "m_pAtl0");
    if (!running || value.empty()) return;
    int seconds = std::atoi(value.c_str());
    engine::Widget* arrow = GameReport::findWidget(clock, "m_pSptForward0");
    // The arrow's rotation tells whose clock runs: at 180 it is the opponent's, at 0 the player's.
    // A missing arrow counts as the player's.
    bool theirs = arrow && arrow->getRotation() > 90;
    std::string line = "clock: ";
    if (game.getGameState() == 1)
        line += theirs ? "the opponent is placing" : "placement";
    else
        line += theirs ? "the opponent's move" : "your move";
    // Each second would be a line: the count shows only when time runs short.
    if (seconds <= 10) line += ", " + std::to_string(seconds) + " s left";
    lines->push_back(line);
}

}  // namespace

void GameReport::describeSeats(const GameLayer& game, std::vector<std::string>* lines) {
    CGameLogic* logic = g_game.getLogic();
    if (!logic) return;
    const int own = logic->getMePlayerInfo().SeatID;
    for (int seat = 0; seat < 2; ++seat) {
        PlayerInfo player = logic->getPlayerBySeatId(seat);
        // A negative SeatID marks a seat with no player to tell about.
        if (player.SeatID < 0) continue;
        std::string line = "seat: " + std::to_string(seat) + " " + player.NickName;
        if (seat == own) line += " (you)";
        if (game.getGameState() != 0) {
            line += ", playing";
        } else {
            // The ready signs are numbered by side, not by seat: 0 is the player's own, 1 the
            // opponent's. With own seat 1, seat 0 therefore reads m_sptReadySign1.
            std::string mark = "m_sptReadySign" + std::to_string(seat == own ? 0 : 1);
            engine::Widget* sign = GameReport::findWidget(&game, mark);
            line += sign && GameReport::isShown(sign) ? ", ready" : ", not ready";
        }
        lines->push_back(line);
    }
}

namespace {

void describeChat(const GameLayer& game, std::vector<std::string>* lines) {
    const engine::Node* chat = game.getChildByTag(kTagShowChat);
    if (chat && chat->isVisible()) {
        std::vector<const engine::Label*> labels;
        collectShown(chat, &labels);
        for (const engine::Label* label : labels) {
            if (label->getString().empty()) continue;
            // The label sits inside its bubble, so its own position says nothing about the screen
            // half; the world point does. A y of 200 is the player's, and 480 itself already the
            // opponent's.
            bool mine = worldPoint(*label).y < kScreenMiddle;
            lines->push_back(std::string(mine ? "chat: you say \"" : "chat: the opponent says \"") +
                             label->getString() + "\"");
        }
    }
    const engine::Node* faces = game.getChildByTag(kTagShowExpression);
    if (faces && faces->isVisible()) {
        // Only direct children count as faces here, while the chat labels above are collected at
        // any depth.
        for (const engine::Node* face : faces->getChildren())
            if (face->isVisible())
                lines->push_back(worldPoint(*face).y < kScreenMiddle ? "face: yours"
                                                                      : "face: the opponent's");
    }
}

}  // namespace

GameLayer* GameReport::gameOnStage() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // While a transition runs, it is itself the running scene and the game screen is a child of
    // the scene coming in, so the search has to move there.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        if (transition->getInScene()) scene = transition->getInScene();
    if (!scene) return nullptr;
    // The first GameLayer decides: when it is hidden the answer is null, and no later child is
    // tried.
    for (engine::Node* child : scene->getChildren())
        if (auto* game = dynamic_cast<GameLayer*>(child)) return game->isVisible() ? game : nullptr;
    return nullptr;
}

engine::Widget* GameReport::findWidget(const engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    // Depth first: a match deep inside an earlier child wins over a later direct child, and the
    // root itself is not compared. Where a name may occur twice, pass a narrower root, as
    // describe() does with the result panel.
    for (engine::Node* child : root->getChildren()) {
        auto* widget = dynamic_cast<engine::Widget*>(child);
        if (widget && widget->getName() == name) return widget;
        if (engine::Widget* found = findWidget(child, name)) return found;
    }
    return nullptr;
}

bool GameReport::isShown(const engine::Node* node) {
    // A null node falls straight through to true, so the callers here test the pointer first.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

BoardPicture GameReport::picture(const GameLayer& game) {
    BoardPicture picture;
    picture.ownColour = chessSideColors().mine;
    const ChessBorad* view = game.getChessBorad();
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            picture.cells[x][y] = game.getBoard()[x][y];
            // Without a board view the pieces are still copied and the marks keep their default.
            const ChessEntity* item = view ? view->getChessByMark(x, y) : nullptr;
            if (!item) continue;
            auto on = [](const engine::Sprite* s) { return s && s->isVisible(); };
            // Several of these sprites may be visible on one cell, but a cell has one mark: the
            // order makes selected win over reachable, and reachable over the last move.
            if (on(item->light()))
                picture.marks[x][y] = CellMark::Selected;
            else if (on(item->marker()))
                picture.marks[x][y] = CellMark::Reachable;
            else if (on(item->frame()))
                picture.marks[x][y] = CellMark::LastMove;
        }
    }
    return picture;
}

bool GameReport::ownTurn(const GameLayer& game) {
    CGameLogic* logic = g_game.getLogic();
    // The test for a negative turn seat matters: without it a turn seat of -1 would equal an own
    // SeatID of -1 and be taken for the player's move.
    if (game.getGameState() != 2 || !logic || logic->m_nTurnSeat < 0) return false;
    return logic->m_nTurnSeat == logic->getMePlayerInfo().SeatID;
}

std::string GameReport::boardTitle(const GameLayer& game) {
    std::string title = "board: ";
    switch (game.getGameState()) {
        case 1:
            title += game.isPlacementLocked() ? "placement sent" : "placement, yours to arrange";
            break;
        case 2:
            title += ownTurn(game) ? "playing, your move" : "playing, the opponent's move";
            break;
        // Every state but 1 and 2 ends here, 0 included.
        default:
            title += "the game is over";
            break;
    }
    return title + ", step " + std::to_string(game.getTotalSteps());
}

bool GameReport::boardInView(const GameLayer& game) {
    // The waiting panel's own name label is shown while the panel is.
    engine::Widget* panel = findWidget(&game, "m_labLName");
    // When the label does not exist, the board counts as in view as soon as there is a board view.
    return game.getChessBorad() && !(panel && isShown(panel));
}

bool GameReport::reportedHere(const GameLayer& game, const engine::Node& node) {
    // Compared by address. The node is a reference, so a missing child, being null, matches
    // nothing.
    return &node == static_cast<const engine::Node*>(game.getChessBorad()) ||
           &node == game.getChildByTag(kTagShowChat) ||
           &node == game.getChildByTag(kTagShowExpression);
}

void GameReport::describe(const GameLayer& game, std::vector<std::string>* lines) {
    int state = game.getGameState();
    lines->push_back(std::string("game: ") + (state >= 0 && state <= 2 ? kStateNames[state] : "?"));
    describeClock(game, lines);
    std::vector<Offer> offers = pickerOffers(game);
    if (!offers.empty()) {
        std::string line = "picker:";
        for (const Offer& o : offers) line += " " + BoardText::pieceLetters(o.code);
        lines->push_back(line + " (choose with \"pick " + BoardText::pieceLetters(offers[0].code) +
                         "\")");
    }
    for (const ShownPicture& p : kPictures) {
        engine::Widget* w = findWidget(&game, p.widget);
        if (!w || !isShown(w)) continue;
        std::string line = p.line;
        // With counters at 1 and 3 this gives "tip: move time-out 1 of 3".
        if (p.count) line += " " + numberOf(&game, p.count) + " of " + numberOf(&game, p.limit);
        lines->push_back(line);
    }
    // The result panel shows a loss or a draw by its picture; a win plays
    // an animation instead.
    const engine::Node* result = game.getChildByTag(GameLayer::kTagResult);
    if (result && isShown(result)) {
        // Searches under the result panel only, so a widget of the same name elsewhere on the
        // screen cannot decide the result.
        auto on = [result](const char* name) {
            engine::Widget* w = findWidget(result, name);
            return w && isShown(w);
        };
        lines->push_back(on("m_sptLoss")    ? "result: you lose"
                         : on("m_sptEqual") ? "result: a draw"
                                            : "result: you win");
    }
    describeChat(game, lines);
}

std::vector<GameReport::Offer> GameReport::pickerOffers(const GameLayer& game) {
    std::vector<Offer> offers;
    const engine::Node* picker = game.getChildByTag(GameLayer::kTagChessSetting);
    if (!picker || !isShown(picker)) return offers;
    std::vector<const ChessItem*> items;
    collectShown(picker, &items);
    for (const ChessItem* item : items) {
        // An item without a piece offers nothing to choose.
        if (item->shownValue().code == CHESS_NONE) continue;
        engine::Point at = worldPoint(*item);
        offers.push_back({item->shownValue().code, at.x, at.y});
    }
    return offers;
}

bool GameReport::cellPoint(const GameLayer& game, int x, int y, float* px, float* py) {
    const ChessBorad* view = game.getChessBorad();
    if (!view || x < 0 || x >= kBoardWidth || y < 0 || y >= kBoardHeight) return false;
    // getChessPos is in the board view's own space, so the view converts it directly, unlike
    // worldPoint, which goes through the parent. On false, px and py stay untouched.
    engine::Point at = view->convertToWorldSpace(view->getChessPos(x, y));
    *px = at.x;
    *py = at.y;
    return true;
}
