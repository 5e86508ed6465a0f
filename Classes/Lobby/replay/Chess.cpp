/*
 * Loads the piece's widget tree and dresses it from a ChessModel: the colour picks the button
 * frame and the code picks the picture on it. Position and touch both belong to the button rather
 * than to the widget, so setPos and getPos go through it, and a finished touch is passed to the
 * registered target with the piece itself as argument.
 */
#include "Chess.h"

#include <string>

#include "Button.h"
#include "GameSoundEff.h"
#include "ImageView.h"
#include "Log.h"
#include "ScreenKit.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/Chess.ExportJson";
const int kSoundClick = 500;

}  // namespace

Chess* Chess::create() {
    return createInitialised(new Chess());
}

// A layout that fails to load is no failure here: the result is still true and the widget pointers
// stay null, which is why the other methods test them before use.
bool Chess::init() {
    if (!BaseWidget::init()) return false;
    m_pRoot = engine::WidgetReader::widgetFromFile(kLayoutFile);
    if (m_pRoot) {
        getWidget()->addChild(m_pRoot);
        m_btnChess = engine::findWidget<engine::Button>(m_pRoot, "m_btnChess");
        m_pItem = engine::findWidget<engine::ImageView>(m_pRoot, "m_pItem");
    }
    if (m_btnChess) {
        m_btnChess->setTouchEnabled(true);
        m_btnChess->addTouchEventListener(this, engine::touchEventSelector(&Chess::onClick));
    }
    return true;
}

void Chess::setData(const ChessModel& model) {
    m_model = model;
    if (m_btnChess && m_btnChess->getParent())
        m_btnChess->getParent()->setContentSize(m_btnChess->getContentSize());
    // A default ChessModel has code 0 and so ends here. The model is already stored, so getData
    // returns it even for a hidden piece.
    if (model.id < 1 || model.id > 12) {
        setVisible(false);
        setTouchEnabled(false);
        if (m_btnChess) m_btnChess->setTouchEnabled(false);
        engine::log("chess id is null");
        return;
    }
    if (model.color != 1 && model.color != 2) {
        engine::log("chess color is null");
        return;
    }
    if (m_btnChess) {
        // Colour 2 with code 7 loads "chess_red.png" for the button and "chess_item_7.png" for the
        // picture.
        const char* frame = model.color == 1 ? "chess_blue.png" : "chess_red.png";
        m_btnChess->loadTextures(frame, frame, "", engine::TextureResType::PLIST);
        m_btnChess->ignoreContentAdaptWithSize(true);
    }
    if (m_pItem) {
        m_pItem->loadTexture("chess_item_" + std::to_string(model.id) + ".png",
                             engine::TextureResType::PLIST);
        m_pItem->ignoreContentAdaptWithSize(true);
    }
}

void Chess::setPos(const engine::Point& point) {
    if (m_btnChess) m_btnChess->setPosition(point);
}

engine::Point Chess::getPos() const {
    return m_btnChess ? m_btnChess->getPosition() : engine::Point::ZERO;
}

void Chess::setTarget(engine::Ref* target, SEL_ChessClick callback) {
    m_pTarget = target;
    m_callback = callback;
}

void Chess::onClick(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    // Passing the piece lets one target serve many pieces and read getData() to tell them apart.
    if (m_pTarget && m_callback) (m_pTarget->*m_callback)(this);
}
