#include "GameChessSetting.h"

#include "BaseGamePlat.h"
#include "ChessEntity.h"
#include "GameLayer.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "LangUtil.h"
#include "Scale9Sprite.h"
#include "Touch.h"

namespace {

const char* const kBackgroundFile = "Game/GameCache/game_dlg_common.png";
const int kTouchPriority = -124;
const int kBackgroundTag = 1;
const float kChooseDelay = 0.2f;
const int kPerRow = 3;
const float kWidth = 270;
const float kRowHeight = 65;
const float kAbove = 50;
const float kAside = 70;
const float kSlotPitchX = 80;
const float kSlotPitchY = 60;
const float kSlotLeft = 55;
const float kSlotBottom = 35;
// Rows of the own half where mines may stand, and where bombs may.
const int kLastMineRow = 1;
const int kLastBombRow = 4;
const int kFrontRow = 5;

int rowsFor(int n) {
    return n <= kPerRow ? 1 : (n + kPerRow - 1) / kPerRow;
}

bool emptyCell(const tagChessItem& cell) {
    return cell.code == CHESS_NONE && cell.state == CELL_EMPTY;
}

}  // namespace

GameChessSetting* GameChessSetting::create() {
    auto* picker = new GameChessSetting();
    if (!picker->init()) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

bool GameChessSetting::init() {
    if (!WidgetLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    m_nColour = g_lobby.getMyChessColor();
    return true;
}

std::vector<int> GameChessSetting::offerFor(int x, int y, const std::map<int, int>& remaining,
                                            const tagChessItem board[kBoardWidth][kBoardHeight]) const {
    auto left = [&remaining](int code) {
        auto it = remaining.find(code);
        return it == remaining.end() ? 0 : it->second;
    };
    auto every = [&left](std::initializer_list<int> excluded) {
        std::vector<int> codes;
        for (int code = CHESS_JUNQI; code <= kChessCodeCount; ++code) {
            bool out = false;
            for (int e : excluded) out = out || e == code;
            if (!out && left(code) > 0) codes.push_back(code);
        }
        return codes;
    };
    if (CChessLogic::IsHeadquarters(x, y)) {
        if (board[1][0].code >= CHESS_GONGBING || board[3][0].code >= CHESS_GONGBING)
            return {CHESS_JUNQI};
        return every({});
    }
    const int mines = left(CHESS_DILEI);
    const int bombs = left(CHESS_ZHADAN);
    int emptyBack = 0;
    int emptyFront = 0;
    for (int cx = 0; cx < kBoardWidth; ++cx) {
        for (int cy = 0; cy <= kLastBombRow; ++cy) {
            if (!emptyCell(board[cx][cy]) || CChessLogic::IsBarback(cx, cy)) continue;
            ++emptyFront;
            if (cy <= kLastMineRow) ++emptyBack;
        }
    }
    if (y <= kLastMineRow && mines > 0 && emptyBack <= mines) return {CHESS_DILEI};
    if (y <= kLastBombRow && bombs > 0 && emptyFront <= bombs) return {CHESS_ZHADAN};
    if (y <= kLastMineRow) return every({CHESS_JUNQI});
    if (y < kFrontRow) return every({CHESS_JUNQI, CHESS_DILEI});
    return every({CHESS_JUNQI, CHESS_ZHADAN, CHESS_DILEI});
}

bool GameChessSetting::setChess(unsigned char x, unsigned char y, engine::Point cellCentre,
                                std::map<int, int> remaining,
                                const tagChessItem board[kBoardWidth][kBoardHeight], int colour) {
    if (x >= kBoardWidth || y >= kBoardHeight || CChessLogic::IsBarback(x, y)) return false;
    m_offered = offerFor(x, y, remaining, board);
    if (m_offered.empty()) {
        BaseGamePlat* plat = g_lobby.getGamePlat();
        if (plat && g_pLangUtil)
            plat->doAction(HostAction::Toast, g_pLangUtil->getStr("PLACEMENT_ERROR_TIPS"));
        return false;
    }
    const int n = static_cast<int>(m_offered.size());
    m_pBackground = engine::Scale9Sprite::create(kBackgroundFile);
    m_pBackground->setPreferredSize(engine::Size(kWidth, kRowHeight * rowsFor(n)));
    m_pBackground->setAnchorPoint(engine::Point(0.5f, 0));
    engine::Point at(cellCentre.x, cellCentre.y + kAbove);
    if (x == 0) at.x += kAside;
    if (x == kBoardWidth - 1) at.x -= kAside;
    m_pBackground->setPosition(at);
    addChild(m_pBackground, 1, kBackgroundTag);
    m_nX = x;
    m_nY = y;
    m_nColour = colour;
    for (int i = 0; i < kChessCodeCount; ++i) {
        m_slots[i] = ChessEntity::create();
        m_slots[i]->setVisible(false);
        m_pBackground->addChild(m_slots[i]);
    }
    for (int i = 0; i < n; ++i) {
        m_slots[i]->setValue(tagChessItem{static_cast<unsigned char>(colour),
                                          static_cast<unsigned char>(m_offered[i]), CELL_FACE_UP});
        m_slots[i]->setPosition(engine::Point((i % kPerRow) * kSlotPitchX + kSlotLeft,
                                              (i / kPerRow) * kSlotPitchY + kSlotBottom));
        m_slots[i]->setVisible(true);
    }
    return true;
}

engine::Point GameChessSetting::getSlotPosition(size_t index) const {
    if (!m_pBackground || index >= m_offered.size()) return engine::Point();
    return m_pBackground->convertToWorldSpace(m_slots[index]->getPosition());
}

bool GameChessSetting::onTouchBegan(engine::Touch* touch) {
    if (!m_pBackground) {
        removeFromParentAndCleanup(true);
        return true;
    }
    const engine::Point p = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = m_pBackground->getContentSize();
    const float left = m_pBackground->getPositionX() - m_pBackground->getAnchorPoint().x * size.width;
    const float bottom = m_pBackground->getPositionY() - m_pBackground->getAnchorPoint().y * size.height;
    if (p.x < left || p.x > left + size.width || p.y < bottom || p.y > bottom + size.height) {
        if (m_pGameLayer) m_pGameLayer->onGameChessSettingCallBack(255, 255, 0, m_nColour);
        removeFromParentAndCleanup(true);
        return true;
    }
    const int n = static_cast<int>(m_offered.size());
    const int columns = n <= kPerRow ? n : kPerRow;
    const int rows = rowsFor(n);
    const int columnWidth = static_cast<int>(size.width / columns);
    const int rowHeight = static_cast<int>(size.height / rows);
    if (columnWidth <= 0 || rowHeight <= 0) return true;
    const int column = static_cast<int>((p.x - left) / columnWidth);
    const int row = static_cast<int>((p.y - bottom) / rowHeight);
    const int index = row * kPerRow + column;
    if (index < 0 || index >= n) return true;
    m_slots[index]->setState(CHESS_STATE_LAST_MOVE);
    m_nChosen = m_offered[index];
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&GameChessSetting::scheCallBack), kChooseDelay);
    return true;
}

void GameChessSetting::scheCallBack(float) {
    retain();  // the screen may remove the picker first
    if (m_pGameLayer) m_pGameLayer->onGameChessSettingCallBack(m_nX, m_nY, m_nChosen, m_nColour);
    removeFromParentAndCleanup(true);
    release();
}
