/*
 * Builds one board piece from stacked sprites and switches them to suit its cell value and its
 * mark. setValue picks the pictures and setState the marks, but setValue also hides the frame and
 * the marker, so a mark has to be set after the value. The arrow, the light and the scale outlast
 * a new value until setState changes them.
 */
#include "ChessItem.h"

#include <string>

#include "ActionInterval.h"
#include "Sprite.h"

namespace {

const float kEnlarged = 1.05f;
const float kLightFade = 0.5f;
// The arrow picture points right at rotation 0; one rotation per arrow state.
const float kArrowRotation[] = {180, 0, -90, 90, -45, 45, -135, 135};

engine::Sprite* hiddenSprite(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

ChessItem* ChessItem::create() {
    auto* item = new ChessItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ChessItem::init() {
    if (!Node::init()) return false;
    m_light = hiddenSprite("chess_selected_light.png");
    m_background = engine::Sprite::create();
    m_rank = engine::Sprite::create();
    m_rank->setPosition(0, 5);
    m_frame = hiddenSprite("chess_chosses.png");
    m_marker = hiddenSprite("chess_point.png");
    m_arrow = hiddenSprite("chess_arrow.png");
    for (engine::Sprite* child : {m_light, m_background, m_rank, m_frame, m_marker, m_arrow})
        addChild(child);
    return true;
}

void ChessItem::setValue(tagChessItem value) {
    m_frame->setVisible(false);
    m_marker->setVisible(false);
    // Returns before m_value is stored, so after an empty cell the getters still answer the last
    // piece shown.
    if (value.color == CHESS_COLOR_NONE || value.code > kChessCodeCount ||
        value.state == CELL_EMPTY) {
        m_rank->setVisible(false);
        m_background->setVisible(false);
        return;
    }
    m_value = value;
    m_background->setVisible(true);
    m_background->setSpriteFrame(value.color == CHESS_COLOR_RED ? "chess_red.png"
                                                                 : "chess_blue.png");
    // This picture replaces the colour one just set, while m_value keeps the real colour and code.
    if (value.state == CELL_FACE_DOWN) {
        m_background->setSpriteFrame("chess_unknow.png");
        m_rank->setVisible(false);
    } else if (value.state == CELL_FACE_UP && value.code != CHESS_NONE) {
        m_rank->setSpriteFrame("chess_item_" + std::to_string(value.code) + ".png");
        m_rank->setVisible(true);
        // The size is taken in this branch alone, so it stays 0 until a piece has been shown face
        // up with its rank.
        m_width = m_background->getContentSize().width;
        m_height = m_background->getContentSize().height;
    } else {
        m_rank->setVisible(false);
    }
}

void ChessItem::setState(int state) {
    switch (state) {
    // The one state that undoes all the marks. The others change only some parts, so marks can add
    // up, such as a last-move frame on a cell with an arrow.
    case CHESS_STATE_NORMAL:
        m_frame->setVisible(false);
        m_marker->setVisible(false);
        m_light->stopAllActions();
        m_light->setVisible(false);
        m_arrow->setVisible(false);
        m_arrow->setRotation(0);
        setScale(1.0f);
        return;
    case CHESS_STATE_SELECTED:
        m_frame->setVisible(true);
        m_marker->setVisible(false);
        setScale(kEnlarged);
        m_light->setVisible(true);
        // Ends a fade still running, so that selecting again restarts it instead of running two at
        // once.
        m_light->stopAllActions();
        m_light->runAction(engine::Sequence::create(engine::FadeIn::create(kLightFade),
                                                    engine::FadeOut::create(kLightFade)));
        return;
    case CHESS_STATE_REACHABLE:
        m_marker->setVisible(true);
        m_frame->setVisible(false);
        return;
    case CHESS_STATE_LAST_MOVE:
        m_frame->setVisible(true);
        m_marker->setVisible(false);
        setScale(kEnlarged);
        return;
    default:
        break;
    }
    if (state >= CHESS_STATE_ARROW_LEFT && state <= CHESS_STATE_ARROW_DOWN_LEFT) {
        m_arrow->setVisible(true);
        // The table follows the order of the states: left is index 0, 180 degrees, and down-left,
        // the last, is index 7, 135 degrees.
        m_arrow->setRotation(kArrowRotation[state - CHESS_STATE_ARROW_LEFT]);
        return;
    }
    m_frame->setVisible(false);
    setScale(1.0f);
}
