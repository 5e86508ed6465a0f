/*
 * Turns the host's commands into simulated touches: a public function finds its target in the live
 * node tree, works out a point in world space and hands it to the input simulator. Nothing is kept
 * between calls, so each command searches the tree as it stands at that moment. Board and picker
 * points come from GameReport, list rows and their numbers from PopupReport, and say and type
 * share typeInto. A missing target ends the call with false and a reason before the touch that
 * needed it.
 */
#include "HostTouch.h"

#include <vector>

#include "BoardText.h"
#include "ChatCombineLayer.h"
#include "Director.h"
#include "EditBox.h"
#include "GameLayer.h"
#include "GameReport.h"
#include "InputSimulator.h"
#include "Menu.h"
#include "PopupReport.h"
#include "Scene.h"
#include "ScrollView.h"
#include "Slider.h"
#include "TableViewCell.h"
#include "TapAnswer.h"
#include "TransitionScene.h"
#include "Widget.h"

namespace HostTouch {

bool tapCell(int x, int y, std::string* why) {
    GameLayer* game = GameReport::gameOnStage();
    float px = 0, py = 0;
    if (!game || !GameReport::cellPoint(*game, x, y, &px, &py)) {
        *why = "no board on stage";
        return false;
    }
    // Taken before the touch, since TapAnswer::why needs the earlier look to tell whether the tap
    // changed anything.
    const TapAnswer::Look before = TapAnswer::look(*game);
    engine::InputSimulator::touchAt(engine::Point(px, py));
    // A screen that left the stage with the tap has nothing more to say.
    why->clear();
    // The tap may have taken the layer off the stage, so the old pointer is only compared here and
    // is used again only if it is still the one on stage.
    if (GameReport::gameOnStage() == game) *why = TapAnswer::why(*game, before, x, y);
    return true;
}

bool pickPiece(int code, std::string* why) {
    GameLayer* game = GameReport::gameOnStage();
    // An empty list of offers stands for a closed picker, so both cases give the same answer.
    if (!game || GameReport::pickerOffers(*game).empty()) {
        *why = "no piece picker open (tap an empty cell of your half during placement)";
        return false;
    }
    for (const GameReport::Offer& offer : GameReport::pickerOffers(*game)) {
        if (offer.code != code) continue;
        engine::InputSimulator::touchAt(engine::Point(offer.x, offer.y));
        // Leaving right after the touch keeps it to one tap a command, even if two offers carry
        // the same code.
        return true;
    }
    *why = "the picker does not offer " + BoardText::pieceLetters(code);
    return false;
}

namespace {

// The scene a finger touches: during a transition, the one coming in.
engine::Node* stage() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        return transition->getInScene();
    // Null when no scene runs; callers test for that before they search.
    return scene;
}

// The last shown edit box in tree order, the one on top.
engine::EditBox* topEditBox(engine::Node* root) {
    // Later finds overwrite earlier ones, and a box inside a child beats the child itself. With a
    // box A followed by a panel that holds a box C, the result is C. A hidden child is skipped
    // with all that lies below it.
    engine::EditBox* top = nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* box = dynamic_cast<engine::EditBox*>(child)) top = box;
        if (engine::EditBox* inside = topEditBox(child)) top = inside;
    }
    return top;
}

// Unlike topEditBox this returns the first match, depth first, and it must have both the type and
// the name. The root itself is not tested, and hidden branches are left out.
template <class T>
T* shownNamed(engine::Node* root, const std::string& name) {
    for (engine::Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        auto* found = dynamic_cast<T*>(child);
        if (found && found->getName() == name) return found;
        if (T* inside = shownNamed<T>(child, name)) return inside;
    }
    return nullptr;
}

engine::Point centreOf(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

// A finger on the field, then the keyboard types the text and closes; the
// box keeps its own limit.
bool typeInto(engine::EditBox* box, const std::string& text, std::string* why) {
    engine::InputSimulator::touchAt(centreOf(*box));
    // The text goes in only if the touch really opened the box, so a field that a finger cannot
    // reach is not filled behind the screen's back.
    if (!box->isEditing()) {
        *why = "the edit box does not take the tap";
        return false;
    }
    box->setText(text);
    box->endEditing();
    return true;
}

// A node counts as inside itself, and a null node is inside nothing.
bool inside(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

// A place of the view where none of the rows lies: a drag that began on a
// row would be a touch of that row (of its button, which the drag carries
// along under the finger).
bool freePoint(const engine::Rect& view, const std::vector<engine::Rect>& rows,
               engine::Point* out) {
    // Candidate coordinates are the view's middle and one unit within its edges, then one unit
    // beyond each row's edges, which finds gaps between rows. With a view of 0-100 by 0-200 and
    // rows at y 0-98 and 102-200, y = 1 lies on a row, but y = 100 is free, so the answer is (1,
    // 100).
    std::vector<float> xs = {view.getMinX() + 1, view.getMidX(), view.getMaxX() - 1};
    std::vector<float> ys = {view.getMinY() + 1, view.getMidY(), view.getMaxY() - 1};
    for (const engine::Rect& r : rows) {
        xs.insert(xs.end(), {r.getMinX() - 1, r.getMaxX() + 1});
        ys.insert(ys.end(), {r.getMinY() - 1, r.getMaxY() + 1});
    }
    for (float y : ys) {
        for (float x : xs) {
            engine::Point p(x, y);
            // Rows scrolled out of the view add coordinates beyond it, and a drag begun there
            // would not start on the list.
            bool strictlyIn = x > view.getMinX() && x < view.getMaxX() && y > view.getMinY() &&
                              y < view.getMaxY();
            if (!strictlyIn) continue;
            bool onRow = false;
            for (const engine::Rect& r : rows) onRow = onRow || r.containsPoint(p);
            if (onRow) continue;
            *out = p;
            return true;
        }
    }
    return false;
}

// Drags the list the row lies in so that the point comes to the middle of
// its view, as a finger does (the list stops at its ends).
bool dragIntoView(const PopupReport::Popup& list, const engine::Node& row,
                  const engine::Point& at) {
    // The nearest scroll view above the row is the list that has to move; a row without one cannot
    // be dragged.
    const engine::Node* node = row.getParent();
    while (node && !dynamic_cast<const engine::ScrollView*>(node)) node = node->getParent();
    if (!node) return false;
    engine::Rect view = PopupReport::screenRect(*node);
    // A plain table cell takes only a tap, which a drag is not.
    std::vector<engine::Rect> rows;
    for (const engine::Node* other : list.rows)
        if (inside(other, node) && !dynamic_cast<const engine::TableViewCell*>(other))
            rows.push_back(PopupReport::screenRect(*other));
    engine::Point from;
    if (!freePoint(view, rows, &from)) return false;
    // The finger moves by as much as the point is away from the view's middle. With the middle at
    // y 300, the point at y -100 and a start at y 101, it ends at y 501, a move of +400.
    engine::Point to(from.x + view.getMidX() - at.x, from.y + view.getMidY() - at.y);
    engine::InputSimulator::touchBegan(from);
    engine::InputSimulator::touchMoved(to);
    engine::InputSimulator::touchEnded(to);
    // True means that the drag was sent, not that the row is now in view; the caller tests that
    // itself.
    return true;
}

// Where the tap on the row (or on its widget of that name) lands, and the
// node whose clipping ancestors it must lie within.
const engine::Node* rowTarget(const engine::Node& row, const std::string& name, engine::Point* at) {
    if (name.empty()) {
        *at = PopupReport::rowPoint(row);
        return &row;
    }
    engine::Widget* widget = engine::Widget::seekByName(&row, name);
    // A hidden widget counts as missing, and the point is then left unset, so callers must test
    // the result first.
    if (!widget || !widget->isVisibleInTree()) return nullptr;
    *at = centreOf(*widget);
    return widget;
}

}  // namespace

bool say(const std::string& text, std::string* why) {
    GameLayer* game = GameReport::gameOnStage();
    // Only the game layer is searched, so an edit box elsewhere in the scene is not taken for the
    // chat's.
    engine::EditBox* box = game ? topEditBox(game) : nullptr;
    if (!box) {
        *why = "no chat panel open (tap m_btnSetting, then m_btnChat)";
        return false;
    }
    if (!typeInto(box, text, why)) return false;
    if (!engine::InputSimulator::touchWidget("m_btnSend")) {
        *why = "the chat panel has no send button";
        return false;
    }
    return true;
}

bool type(const std::string& text, std::string* why) {
    engine::Node* root = stage();
    engine::EditBox* box = root ? topEditBox(root) : nullptr;
    if (!box) {
        *why = "no edit box open";
        return false;
    }
    return typeInto(box, text, why);
}

bool row(int n, const std::string& name, std::string* why) {
    std::vector<PopupReport::Popup> popups = PopupReport::openPopups();
    const PopupReport::Popup* list = nullptr;
    // There is no break, so the last pop-up with rows wins, the one on top; pop-ups without rows
    // are passed over. The pointer leads into popups, which must stay unchanged while list is in
    // use.
    for (const PopupReport::Popup& popup : popups)
        if (!popup.rows.empty()) list = &popup;
    if (!list) {
        *why = "no pop-up with a list is open";
        return false;
    }
    const std::string which = "the list of " + list->name;
    if (n < 1 || n > static_cast<int>(list->rows.size())) {
        *why = which + " has " + std::to_string(list->rows.size()) +
               (list->rows.size() == 1 ? " row" : " rows");
        return false;
    }
    const engine::Node& chosen = *list->rows[n - 1];
    engine::Point at;
    const engine::Node* target = rowTarget(chosen, name, &at);
    if (!target) {
        *why = "row " + std::to_string(n) + " of " + which + " has no " + name;
        return false;
    }
    if (!engine::insideClippingAncestors(target, at)) {
        // The drag moves the row, so the point found before it is stale and is worked out again.
        // The second clipping test then also catches a drag that could not start or a list that
        // stopped at its end too early.
        if (dragIntoView(*list, chosen, at)) target = rowTarget(chosen, name, &at);
        if (!target || !engine::insideClippingAncestors(target, at)) {
            *why = "row " + std::to_string(n) + " of " + which + " cannot be brought into view";
            return false;
        }
    }
    engine::InputSimulator::touchAt(at);
    return true;
}

bool slide(const std::string& name, int percent, std::string* why) {
    engine::Node* root = stage();
    engine::Slider* slider = root ? shownNamed<engine::Slider>(root, name) : nullptr;
    if (!slider) {
        *why = "no slider " + name + " on stage";
        return false;
    }
    const engine::Size& size = slider->getContentSize();
    // The percent is a share of the slider's width, at half its height: 25 on a slider 200 wide
    // touches x = 50 in its own space.
    engine::InputSimulator::touchAt(slider->convertToWorldSpace(
        engine::Point(size.width * static_cast<float>(percent) / 100.0f, size.height / 2)));
    return true;
}

bool face(int n, std::string* why) {
    GameLayer* game = GameReport::gameOnStage();
    const ChatCombineLayer* chat = nullptr;
    if (game)
        for (engine::Node* child : game->getChildren())
            if ((chat = dynamic_cast<const ChatCombineLayer*>(child))) break;
    if (!chat || chat->getMode() != ChatCombineLayer::kModeFaces) {
        *why = "no faces open (tap m_btnSetting, then m_btnChat, then m_btnFace)";
        return false;
    }
    const std::vector<engine::Menu*>& menus = chat->getFaceMenus();
    // The test for an empty menu comes before front() below, which needs at least one child.
    if (n < 1 || n > static_cast<int>(menus.size()) || menus[n - 1]->getChildren().empty()) {
        *why = "the chat panel has no face " + std::to_string(n);
        return false;
    }
    const engine::Menu* menu = menus[n - 1];
    // The bounding box is in the menu's space, the item's parent, so the menu and not the item
    // converts its middle to world space.
    const engine::Rect box = menu->getChildren().front()->getBoundingBox();
    engine::InputSimulator::touchAt(menu->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)));
    return true;
}

}  // namespace HostTouch
