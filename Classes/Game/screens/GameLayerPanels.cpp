/*
 * Runs the pop-ups, chat displays, side menu and result panel of the game screen, and hands peace
 * and surrender requests to the controller. Pop-ups are children found again by their tag, which
 * is also pushed on the pop-up stack; many go through openPopup. Peace and surrender taps are
 * checked against the step and offer counters before a dialog opens, and the answers leave through
 * reqPeaceOrLoss and agreePeace. At the end of a game showResult takes over the final board and
 * prepares a hidden result panel, which appears after a delay or as soon as the result tip calls
 * resultJump.
 */
#include "GameLayer.h"

#include <cstring>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "CGameLogic.h"
#include "ChatCombineLayer.h"
#include "ChessBorad.h"
#include "ChessLayout.h"
#include "CShowChat.h"
#include "CShowExpression.h"
#include "FightingDetails.h"
#include "Game.h"
#include "GameClock.h"
#include "GameControl.h"
#include "GameResult.h"
#include "GameSearch.h"
#include "GameTips.h"
#include "GlobalValue.h"
#include "JunQi.pb.h"
#include "Log.h"
#include "PeaceAndLoss.h"
#include "ProtoUtil.h"
#include "ScreenKit.h"
#include "StringUtil.h"
#include "UserDetail.h"
#include "Utils.h"

namespace {

const int kTagShowChat = 140;
const int kTagShowExp = 141;
// Peace and surrender need more moves than this in the game.
const int kLeastSteps = 19;
// The offers allowed in one game.
const int kMostPeaceOffers = 3;
const float kMenuWidth = 151;
const float kSlideSeconds = 0.15f;
// How long the result panel stays hidden unless resultJump cuts the wait short.
const float kResultDelay = 5.0f;
const float kPopupScale = 3.0f;
const int kBackdropTip = 909;
const int kBackdropChat = 243;
const int kBackdropDetails = 578;
const int kBackdropPeace = 758;
const int kBackdropFighting = 824;
// The notice types gameMessage acts on; any other type is dropped without a message.
const int kSituationTimeOut = 2;
const int kSituationRepeat = 3;

CGameLogic* logic() {
    return g_game.getLogic();
}

bool touchEnded(engine::TouchEventType type) {
    return type == engine::TouchEventType::ENDED;
}

}  // namespace

// Null is accepted and ignored, so a caller can pass the result of create() directly, as
// onClickChat does.
void GameLayer::openPopup(engine::Node* popup, int tag, int backdropTag) {
    if (!popup) return;
    addChild(popup, tag, tag);
    runPopupBounce(popup, backdropTag, kPopupScale);
    pushStack(tag);
}

void GameLayer::initPanels() {
    m_pShowChat = CShowChat::create();
    addChild(m_pShowChat, kTagShowChat, kTagShowChat);
    m_pShowExp = CShowExpression::create();
    addChild(m_pShowExp, kTagShowExp, kTagShowExp);
}

// Peace and surrender.

void GameLayer::setPeaceTime(int n, int mode) {
    // Mode 1 replaces the count, any other mode adds to it. Once it reaches kMostPeaceOffers,
    // onClickPeace refuses further offers.
    m_nPeaceTimes = mode == 1 ? n : addCapped(m_nPeaceTimes, n);
}

// The callers use type 0 for offering peace, 1 for surrender and 2 for confirming a peace. A
// dialog still open is removed first, so two never share the tag.
void GameLayer::openPeaceDialog(int type) {
    removeChildByTag(kTagPeaceAndLoss, true);
    PeaceAndLoss* dialog = PeaceAndLoss::create();
    dialog->regGameLayer(this);
    dialog->setType(type);
    openPopup(dialog, kTagPeaceAndLoss, kBackdropPeace);
}

void GameLayer::onClickPeace(engine::Ref*, engine::TouchEventType type) {
    if (!touchEnded(type)) return;
    removeChildByTag(kTagPeaceAndLoss, true);
    playClickSound();
    // The limit itself is still refused: at 19 steps the notice appears, at 20 the dialog can
    // open.
    if (m_nTotalSteps <= kLeastSteps) {
        notice("STR_CAN_NOT_PEACE_1");
    } else if (m_nPeaceTimes >= kMostPeaceOffers) {
        notice("STR_CAN_NOT_PEACE_2");
    } else {
        openPeaceDialog(0);
    }
}

void GameLayer::onClickLoss(engine::Ref*, engine::TouchEventType type) {
    if (!touchEnded(type)) return;
    removeChildByTag(kTagPeaceAndLoss, true);
    playClickSound();
    if (m_nTotalSteps <= kLeastSteps) {
        notice("STR_CAN_NOT_LOSS");
    } else {
        openPeaceDialog(1);
    }
}

void GameLayer::confirmPeace() {
    openPeaceDialog(2);
}

// A loss of 1 wins over the type. Otherwise the type picks the text, so 2 shows
// STR_CAN_NOT_PEACE_2, and values outside 1 to 3 show nothing.
void GameLayer::canNotPeaceOrLoss(int loss, int type) {
    if (loss == 1) {
        notice("STR_CAN_NOT_LOSS");
        return;
    }
    if (type >= 1 && type <= 3) notice(("STR_CAN_NOT_PEACE_" + std::to_string(type)).c_str());
}

void GameLayer::reqPeaceOrLoss(int type) {
    if (CGameLogic* game = logic()) game->sendReqPeaceOrLoss(type);
}

void GameLayer::sendConfirmPeace(int type) {
    reqPeaceOrLoss(type);
}

void GameLayer::agreePeace(int answer) {
    if (CGameLogic* game = logic()) game->sendAgreePeace(answer);
}

// Tips and situation notices.

void GameLayer::showGameTips(eGameTips tip, int a, int b) {
    // A new tip replaces the one on screen, so tips never pile up under the same tag.
    removeChildByTag(kTagTips, true);
    GameTips* tips = GameTips::create();
    addChild(tips, kTagTips, kTagTips);
    tips->setType(tip, a, b);
    // Only the result tip gets a callback; it leads to resultJump, which ends the wait for the
    // result panel.
    if (tip == GAME_TIPS_RESULT) tips->setCallBack(this, &GameLayer::resultJump);
    runPopupBounce(tips, kBackdropTip, kPopupScale);
    pushStack(kTagTips);
}

void GameLayer::placementFinish(eGameTips tip) {
    showGameTips(tip, 0, 0);
    // The own placement is in: the clock's arrows turn to the opponent.
    if (tip == GAME_TIPS_PLACEMENT_ACCEPTED && m_pClock) m_pClock->refreshUI(180, 1);
}

void GameLayer::gameMessage(std::string bytes) {
    JunQi::PlaySituation situation;
    if (!platmsg::parsePartialFromString(situation, bytes, true)) {
        engine::log("gameMessage: situation notice does not parse (%u bytes)",
                    static_cast<unsigned>(bytes.size()));
        return;
    }
    std::vector<std::string> parts;
    // The text carries its numbers separated by bars: "2|30" becomes the parts "2" and "30", which
    // the handlers below read by position.
    StringUtil::split(situation.msg(), "|", parts);
    if (situation.type() == kSituationTimeOut) {
        moveTimeOut(parts);
    } else if (situation.type() == kSituationRepeat) {
        moveChessRepeat(parts);
    }
}

void GameLayer::moveTimeOut(std::vector<std::string> parts) {
    if (parts.size() < 2) return;
    const int n = string2int(parts[0]);
    // Notices below the threshold stay silent: with m_nTimeOutTips at 3, a count of 2 is skipped
    // and 3 is shown.
    if (n < m_nTimeOutTips) return;
    showGameTips(GAME_TIPS_TIME_OUT, n, string2int(parts[1]));
}

void GameLayer::moveChessRepeat(std::vector<std::string> parts) {
    // Three parts are required although just the first two are read here; a shorter notice is
    // ignored.
    if (parts.size() < 3) return;
    const int n = string2int(parts[0]);
    if (n < m_nRepeatTips) return;
    showGameTips(GAME_TIPS_REPEATED_MOVE, n, string2int(parts[1]));
}

// The side menu and its pop-ups.

void GameLayer::showControl(bool open) {
    // The whole screen slides, not just the menu: 0 is its resting place, and opening moves it
    // right by the menu width.
    float targetX = 0;
    if (open) {
        if (getChildByTag(kTagControl)) return;
        GameControl* menu = GameControl::create();
        addChild(menu, kTagControl, kTagControl);
        menu->regGameLayer(this);
        pushStack(kTagControl);
        targetX = kMenuWidth;
    } else {
        removeChildByTag(kTagControl, true);
    }
    // Ends a slide still under way, so that two moves do not pull the screen to different targets.
    // It stops every other action running on this node as well.
    stopAllActions();
    runAction(engine::MoveTo::create(kSlideSeconds, engine::Point(targetX, 0)));
}

void GameLayer::keyBackClicked() {
    // Has to be read before the base call, which may remove the menu; comparing before and after
    // tells whether it did.
    const bool menuOpen = getChildByTag(kTagControl) != nullptr;
    BaseLayer::keyBackClicked();
    // The back key closes the menu as a pop-up, which only removes it; the
    // screen slides back as on the menu's own close.
    if (menuOpen && !getChildByTag(kTagControl)) showControl(false);
}

void GameLayer::onGameSetting(engine::Ref*, engine::TouchEventType type) {
    if (!touchEnded(type)) return;
    playClickSound();
    showControl(true);
}

void GameLayer::onClickChat() {
    if (getChildByTag(kTagChat)) return;
    openPopup(ChatCombineLayer::create(), kTagChat, kBackdropChat);
}

// Starts from the full set and takes off each own piece still on the board. With three of a code
// per side and two still standing, the result is 1. Codes outside the range are skipped, so they
// add no keys to the map.
std::map<int, int> GameLayer::lostPieces() const {
    std::map<int, int> counts;
    for (int code = CHESS_JUNQI; code <= CHESS_DILEI; ++code)
        counts[code] = ChessLayout::piecesPerSide(code);
    const int own = g_lobby.getMyChessColor();
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const tagChessItem& cell = m_board[x][y];
            if (cell.color == own && cell.code >= CHESS_JUNQI && cell.code <= CHESS_DILEI)
                --counts[cell.code];
        }
    }
    return counts;
}

void GameLayer::onClickFightingDetails() {
    if (getChildByTag(kTagFightingDetails)) return;
    FightingDetails* details = FightingDetails::create();
    details->setDetails(lostPieces());
    openPopup(details, kTagFightingDetails, kBackdropFighting);
}

void GameLayer::openUserDetail(int viewSeat) {
    removeChildByTag(kTagUserDetail, true);
    playClickSound();
    CGameLogic* game = logic();
    if (!game) return;
    // View seat 0 is the own player; any other value looks up the seat that SwitchSeatID gives for
    // 1.
    PlayerInfo player = viewSeat == 0 ? game->getMePlayerInfo()
                                      : game->getPlayerBySeatId(game->SwitchSeatID(1));
    // A SeatID of -1 means there is no player to show, so no card opens.
    if (player.SeatID == -1) return;
    UserDetail* card = UserDetail::create();
    card->setPlayerInfo(player, viewSeat);
    openPopup(card, kTagUserDetail, kBackdropDetails);
}

void GameLayer::onClickHead0(engine::Ref*, engine::TouchEventType type) {
    if (touchEnded(type)) openUserDetail(0);
}

void GameLayer::onClickHead1(engine::Ref*, engine::TouchEventType type) {
    if (touchEnded(type)) openUserDetail(1);
}

// Chat.

void GameLayer::StartShowChat(int viewSeat, std::string text) {
    if (m_pShowChat) m_pShowChat->StartShowChat(viewSeat, text);
}

void GameLayer::ShowExp(int viewSeat, int faceId) {
    if (m_pShowExp) m_pShowExp->StartShowExp(viewSeat, faceId);
}

// The result.

void GameLayer::showResult(const tagChessItem board[kBoardWidth][kBoardHeight], int isWin,
                           int reason, int coins, std::string names[2]) {
    // The size must come from m_board: the board parameter is really a pointer, and its sizeof
    // would cover just the pointer.
    std::memcpy(m_board, board, sizeof(m_board));
    if (m_pChessBorad) {
        m_pChessBorad->setChess(m_board);
        m_pChessBorad->updateChessEntity();
    }
    // Outside states 1 and 2 a tap on the board can no longer place or move a piece.
    m_nGameState = 0;
    closeGame();
    removeChildByTag(kTagChat, true);
    removeChildByTag(kTagResult, true);
    GameResult* result = GameResult::create();
    // The sequence below hides it only when it first runs, a frame later.
    result->setVisible(false);
    addChild(result, kTagResult, kTagResult);
    result->regGameLayer(this);
    result->setResultInfo(isWin, reason, coins, names);
    // The sequence runs on the panel itself, so resultJump can cancel it there and keep
    // scheShowResult from being called a second time by the timer.
    result->runAction(engine::Sequence::create(
        engine::Hide::create(), engine::DelayTime::create(kResultDelay), engine::Show::create(),
        engine::CallFunc::create([this] { scheShowResult(0); })));
    showGameTips(GAME_TIPS_RESULT, 0, 0);
}

void GameLayer::scheShowResult(float) {
    auto* result = dynamic_cast<GameResult*>(getChildByTag(kTagResult));
    // The panel plays only when visible, while the game state is reset in either case.
    if (result && result->isVisible()) result->playResult();
    setGameState(0, false);
}

void GameLayer::resultJump(engine::Node*) {
    auto* result = dynamic_cast<GameResult*>(getChildByTag(kTagResult));
    if (!result) return;
    // Stopping the sequence also drops its pending Show, which is why the panel is made visible by
    // hand before it plays.
    result->stopAllActions();
    if (!result->isVisible()) result->setVisible(true);
    scheShowResult(0);
}

void GameLayer::setResultPanelReady(int viewSeat, bool ready) {
    if (auto* result = dynamic_cast<GameResult*>(getChildByTag(kTagResult)))
        result->setPlayerReady(viewSeat, ready);
}

void GameLayer::onResultClickClose(int seconds) {
    // Without a search layer there is nothing to return to. Otherwise it is set up again with the
    // seconds passed in, then shown and made touchable.
    if (!m_pSearch) return;
    m_pSearch->initGameLayer(seconds);
    m_pSearch->setVisible(true);
    m_pSearch->setTouchEnabled(true);
}

void GameLayer::onResultClickReady(int seconds) {
    // The ready request goes out before the search layer is brought back.
    onReady();
    onResultClickClose(seconds);
}

void GameLayer::onResultClickChangeTable(int seconds) {
    onChangeTable();
    onResultClickClose(seconds);
}
