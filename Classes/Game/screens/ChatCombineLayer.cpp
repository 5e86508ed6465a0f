#include "ChatCombineLayer.h"

#include "CGameLogic.h"
#include "EditBox.h"
#include "Game.h"
#include "ITable.h"
#include "Label.h"
#include "Menu.h"
#include "MenuItemSprite.h"
#include "PanelSupport.h"
#include "Scale9Sprite.h"
#include "ScrollView.h"
#include "Sprite.h"
#include "TableViewCell.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameChat.ExportJson";
const char* const kSecretWord = "VEL-KORA";
const int kTouchPriority = -120;
const int kListPriority = -121;
const int kEditPriority = -127;
const int kFacePriority = -125;
const int kFaceMenuPriority = -121;
const int kViewZ = 10;
const int kDividerTag = 124;
const engine::Size kViewSize(455, 280);
const engine::Point kViewAt(35, 420);
// The face grid: four columns of 113 px and three rows of 89 px.
const float kFaceWidth = 113;
const float kFaceHeight = 89;
const float kFaceScale = 0.92f;
const unsigned char kPressedTint = 166;

engine::Label* rowLabel(engine::TableViewCell* cell) {
    return dynamic_cast<engine::Label*>(cell->getChildByTag(ChatCombineLayer::kRowLabelTag));
}

}  // namespace

ChatCombineLayer* ChatCombineLayer::create() {
    return panel::created(new ChatCombineLayer());
}

bool ChatCombineLayer::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, true);
    loadLayout(kLayoutFile);
    setBackground(widget("m_sptBG"));
    m_btnWord = widget("m_btnWord");
    m_btnFace = widget("m_btnFace");
    m_btnHistrory = widget("m_btnHistrory");
    panel::bindButtons<ChatCombineLayer>(getRoot(), this,
                                         {{"m_btnWord", &ChatCombineLayer::onClickWord},
                                          {"m_btnFace", &ChatCombineLayer::onClickFace},
                                          {"m_btnHistrory", &ChatCombineLayer::onClickHistrory},
                                          {"m_btnSend", &ChatCombineLayer::onClickSend}});
    if (CGameLogic* logic = g_game.getLogic()) m_history = logic->m_chatHistory;
    m_nMode = kModeWords;
    for (int i = 1; i <= kPhraseCount; ++i)
        m_phrases.push_back(panel::text("STR_CHAT_SHORT_" + std::to_string(i)));
    initEditBox();
    initListView();
    initFaceView();
    return true;
}

void ChatCombineLayer::initEditBox() {
    m_pEditBox = engine::EditBox::create(engine::Size(370, 40),
                                         engine::Scale9Sprite::create("Game/chat/word_bg.png"));
    m_pEditBox->setAnchorPoint(engine::Point::ZERO);
    m_pEditBox->setPosition(engine::Point(45, 365));
    m_pEditBox->setInputMode(engine::EditBoxInputMode::SINGLE_LINE);
    m_pEditBox->setFontColor(engine::Color3B(255, 255, 255));
    m_pEditBox->setMaxLength(kMaxTextLength);
    m_pEditBox->setTouchPriority(kEditPriority);
    addChild(m_pEditBox, kViewZ);
}

void ChatCombineLayer::initListView() {
    m_pListView = engine::TableView::create(this, kViewSize);
    m_pListView->setDirection(engine::ScrollDirection::VERTICAL);
    m_pListView->setDelegate(this);
    m_pListView->setAnchorPoint(engine::Point::ZERO);
    m_pListView->setPosition(kViewAt);
    m_pListView->setVerticalFillOrder(engine::VerticalFillOrder::TOP_DOWN);
    m_pListView->setTouchPriority(kListPriority);
    m_pListView->setVisible(false);
    addChild(m_pListView, kViewZ);
}

void ChatCombineLayer::initFaceView() {
    auto* grid = engine::Node::create();
    grid->setContentSize(engine::Size(
        kFaceWidth * 4 * 1.4f * kFaceScale + kFaceWidth * 2 * 0.8f * kFaceScale,
        kFaceHeight * 3 * 1.3f * kFaceScale));
    for (int i = 0; i < kFaceCount; ++i) {
        const int id = 2 * i + 1;
        const std::string frame = "chat" + std::to_string(id) + ".png";
        engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(frame);
        pressed->setColor(engine::Color3B(kPressedTint, kPressedTint, kPressedTint));
        auto* item = engine::MenuItemSprite::create(
            engine::Sprite::createWithSpriteFrameName(frame), pressed, this,
            engine::senderSelector(&ChatCombineLayer::onSendFace));
        item->setTag(id);
        engine::Menu* menu = engine::Menu::create(item);
        menu->setScale(kFaceScale);
        menu->setAnchorPoint(engine::Point::ZERO);
        menu->setPosition(engine::Point(
            ((i % 4) * kFaceWidth * 1.15f + kFaceWidth * 0.76f) * kFaceScale - 28,
            ((i / 4) * kFaceHeight * 1.3f + kFaceHeight * 0.6f) * kFaceScale));
        menu->setTouchPriority(kFaceMenuPriority);
        grid->addChild(menu);
        m_faceMenus.push_back(menu);
    }
    m_pFaceView = engine::ScrollView::create(kViewSize, grid);
    m_pFaceView->setDirection(engine::ScrollDirection::VERTICAL);
    m_pFaceView->setAnchorPoint(engine::Point::ZERO);
    m_pFaceView->setPosition(kViewAt);
    m_pFaceView->setTouchPriority(kFacePriority);
    m_pFaceView->setVisible(false);
    addChild(m_pFaceView, kViewZ);
}

void ChatCombineLayer::onEnter() {
    PopupLayer::onEnter();
    showList(kModeWords);
}

void ChatCombineLayer::showList(int mode) {
    m_pFaceView->setVisible(false);
    setSelect(mode);
    m_nMode = mode;
    m_pListView->reloadData();
    m_pListView->setVisible(true);
}

void ChatCombineLayer::onClickWord(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    panel::clickSound();
    showList(kModeWords);
}

void ChatCombineLayer::onClickFace(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    panel::clickSound();
    setSelect(kModeFaces);
    m_nMode = kModeFaces;
    m_pListView->setVisible(false);
    m_pFaceView->setVisible(true);
}

void ChatCombineLayer::onClickHistrory(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    panel::clickSound();
    showList(kModeHistory);
}

void ChatCombineLayer::setSelect(int mode) {
    if (!m_btnWord || !m_btnFace || !m_btnHistrory) return;
    if (mode < kModeWords || mode > kModeHistory) return;
    m_nMode = mode;
    m_btnWord->setHighlighted(mode == kModeWords);
    m_btnFace->setHighlighted(mode == kModeFaces);
    m_btnHistrory->setHighlighted(mode == kModeHistory);
}

void ChatCombineLayer::onClickSend(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    sendText(m_pEditBox->getText());
}

std::string ChatCombineLayer::seatListing() {
    std::string listing;
    CGameLogic* logic = g_game.getLogic();
    if (!logic) return listing;
    for (int seat = 0; seat < 2; ++seat) {
        PlayerInfo player = logic->getPlayerBySeatId(seat);
        if (player.SeatID == -1) continue;
        listing += player.NickName + ":" + std::to_string(player.UserID) + "\n";
    }
    return listing;
}

void ChatCombineLayer::sendText(const std::string& message) {
    panel::clickSound();
    if (message.empty()) {
        panel::noticeKey("STR_CHAT_TIP");
        return;
    }
    for (const char* key : {"SENSITIVE_WORD_1", "SENSITIVE_WORD_2"}) {
        const std::string word = panel::text(key);
        if (!word.empty() && message.find(word) != std::string::npos) {
            panel::noticeKey("STR_CHAT_SENSITIVE");
            return;
        }
    }
    if (message.find(kSecretWord) != std::string::npos) {
        panel::noticeText(seatListing());
        return;
    }
    CGameLogic* logic = g_game.getLogic();
    if (ITable* table = logic ? logic->getTable() : nullptr) table->sendChatMessage(message);
    panel::removeSelf(this);
}

void ChatCombineLayer::onSendFace(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    panel::clickSound();
    CGameLogic* logic = g_game.getLogic();
    if (ITable* table = logic ? logic->getTable() : nullptr)
        table->sendChatMessage(panel::text("STR_CHAT_FACE") + index2string(item->getTag()));
    panel::removeSelf(this);
}

std::string ChatCombineLayer::index2string(int id) {
    return id <= 9 ? "0" + std::to_string(id) : std::to_string(id);
}

unsigned ChatCombineLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(m_nMode == kModeHistory ? m_history.size() : m_phrases.size());
}

engine::Size ChatCombineLayer::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(540, m_nMode == kModeWords ? 42 : 35);
}

engine::TableViewCell* ChatCombineLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        engine::Label* label = engine::Label::create("", "Verdana-BoldItalic", 25);
        label->setAnchorPoint(engine::Point::ZERO);
        label->setPosition(engine::Point(5, 5));
        label->setColor(engine::Color3B(255, 255, 255));
        cell->addChild(label, 0, kRowLabelTag);
    }
    engine::Label* label = rowLabel(cell);
    if (!label) return cell;
    engine::Node* divider = label->getChildByTag(kDividerTag);
    if (m_nMode == kModeWords && idx < m_phrases.size()) {
        label->setString(m_phrases[idx]);
        label->setFontSize(25);
        if (!divider) {
            auto* line = engine::Scale9Sprite::create("Hall/common/dlg_common_dividingline.png");
            line->setPreferredSize(engine::Size(400, 20));
            line->setPosition(engine::Point(210, 0));
            label->addChild(line, 0, kDividerTag);
        } else {
            divider->setVisible(true);
        }
    } else if (m_nMode == kModeHistory && idx < m_history.size()) {
        label->setString(m_history[m_history.size() - 1 - idx]);
        label->setFontSize(20);
        if (divider) divider->setVisible(false);
    }
    return cell;
}

void ChatCombineLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (m_nMode == kModeHistory || !cell) return;
    engine::Label* label = rowLabel(cell);
    if (!label) return;
    // The phrase goes whole: the edit box's length limit is for typing.
    m_pEditBox->setText(label->getString());
    sendText(label->getString());
}
