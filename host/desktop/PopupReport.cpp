/*
 * Walks the running scene for visible pop-ups, gathers the rows of each in screen order and writes
 * them as numbered lines of text. openPopups is the common source for these blocks and for the
 * touches on rows, so a printed number and the row it taps follow the same order. update compares
 * the new blocks with the last ones in m_shown and prints the differences, while showAll prints
 * them all; both then keep the new set for the next comparison.
 */
#include "PopupReport.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "BaseView.h"
#include "BaseWidget.h"
#include "Button.h"
#include "ChangeHeadItem.h"
#include "Director.h"
#include "GamePlacement.h"
#include "HostOutput.h"
#include "Label.h"
#include "LobbyShopItem.h"
#include "NumberLabel.h"
#include "PopupLayer.h"
#include "Scene.h"
#include "StageReport.h"
#include "TableViewCell.h"
#include "Text.h"
#include "TransitionScene.h"

namespace {

// The classes of the pop-ups' list rows.
const char* const kRowClasses[] = {
    "LobbyMailItem", "LobbyRankItem", "RankItemJRZX", "LobbyShopItem",  "ContinueLoginItem",
    "PlayBackItem",  "PlacementItem", "ChangeHeadItem",
};

// Only the class name decides. A new kind of row that is not a plain table cell has to be added to
// kRowClasses, or it gets no number and its texts appear in no block.
bool isRowClass(const engine::Node& node) {
    return classFact(node, [](const engine::Node& n) {
        const std::string& name = classNameOf(n);
        return std::any_of(std::begin(kRowClasses), std::end(kRowClasses),
                           [&name](const char* row) { return name == row; });
    });
}

// The node itself is not tested, only what lies below it. Hidden rows count too, so a cell around
// a hidden row does not turn into a plain row.
bool holdsRowClass(const engine::Node& node) {
    for (const engine::Node* child : node.getChildren())
        if (isRowClass(*child) || holdsRowClass(*child)) return true;
    return false;
}

std::string ownText(const engine::Node& node) {
    if (auto* t = nodeAs<engine::Text>(node)) return t->getStringValue();
    if (auto* l = nodeAs<engine::Label>(node)) return l->getString();
    if (auto* n = nodeAs<engine::NumberLabel>(node)) return n->getStringValue();
    // Other nodes give an empty text, which addText drops.
    return std::string();
}

// A number label and what is drawn inside it ("1", "." and "2") read as one
// number ("1.2").
std::string numberOf(const engine::Node& node) {
    std::string text = ownText(node);
    for (const engine::Node* child : node.getChildren())
        if (child->isVisible()) text += numberOf(*child);
    return text;
}

// Each text is quoted and set apart by a space: "A" followed by B, a line break and C becomes "A"
// "B C". The break has to go because a row is one line of its block. The text is taken by value,
// so the caller's string keeps it.
void addText(std::string text, std::string* row) {
    if (text.empty()) return;
    for (char& ch : text)
        if (ch == '\n') ch = ' ';
    *row += (row->empty() ? "\"" : " \"") + text + "\"";
}

void textsOf(const engine::Node& node, std::string* row) {
    if (!node.isVisible()) return;
    if (nodeAs<engine::NumberLabel>(node)) {
        addText(numberOf(node), row);
        // numberOf has already read the children; going on into them would print the digits twice.
        return;
    }
    addText(ownText(node), row);
    for (const engine::Node* child : node.getChildren()) textsOf(*child, row);
}

// A button without a name is left out, as there would be nothing to show in the brackets or to
// give to the row command. What passes here must be a Widget, because buttonsOf casts it without a
// test.
bool tappable(const engine::Node& node) {
    auto* button = nodeAs<engine::Button>(node);
    return (button && !button->getName().empty() && button->isEnabled()) || isTappablePicture(node);
}

// The row's buttons, but for the one the row's own tap lands on.
void buttonsOf(const engine::Node& node, const engine::Point& rowTap, std::string* row) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        // A button under the row's middle is what a plain tap on the row hits, so it needs no name
        // of its own in the line.
        if (tappable(*child) && !static_cast<const engine::Widget*>(child)->hitTest(rowTap))
            *row += " [" + static_cast<const engine::Widget*>(child)->getName() + "]";
        buttonsOf(*child, rowTap, row);
    }
}

bool highlightedButton(const engine::Node& node) {
    for (const engine::Node* child : node.getChildren()) {
        auto* button = nodeAs<engine::Button>(*child);
        if ((button && button->isHighlighted()) || highlightedButton(*child)) return true;
    }
    return false;
}

// The row the player has picked: a head marked, the placement or replay
// whose row button is lit, the placement the list dialog would use.
bool chosen(const engine::Node& row, const engine::Node& popup) {
    if (auto* head = nodeAs<ChangeHeadItem>(row)) return head->isItemSelected();
    if (auto* cell = nodeAs<engine::TableViewCell>(row)) {
        auto* dialog = nodeAs<GamePlacement>(popup);
        // A table cell is settled here either way: outside a GamePlacement dialog it is not
        // chosen, and lit buttons in it are not asked.
        return dialog && dialog->getSelectedRow() == static_cast<int>(cell->getIdx());
    }
    return highlightedButton(row);
}

std::string rowLine(const engine::Node& row, const engine::Node& popup) {
    std::string line;
    // The card's picture is the goods': its name stands for it.
    if (auto* card = nodeAs<LobbyShopItem>(row))
        addText(card->getItemInfo().goodsname, &line);
    textsOf(row, &line);
    // This must come before the buttons, which would make the line non-empty. A row with no text
    // but one button reads (no text) [m_btnDel].
    if (line.empty()) line = "(no text)";
    buttonsOf(row, PopupReport::rowPoint(row), &line);
    if (chosen(row, popup)) line += " (chosen)";
    return line;
}

void rowsOf(engine::Node& node, std::vector<engine::Node*>* rows) {
    for (engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        // The walk stops at a row, so nothing inside it is numbered separately, and at a nested
        // pop-up, whose rows belong to that pop-up's own block.
        if (PopupReport::isRow(*child))
            rows->push_back(child);
        else if (!PopupReport::isPopup(*child))
            rowsOf(*child, rows);
    }
}

// As the rows lie on the screen: top to bottom, then left to right.
void sortRows(std::vector<engine::Node*>* rows) {
    // World y grows upwards, so it is negated to put the top row first. Rounding lets cells of one
    // line differ by a fraction: (90, 200.1) and (10, 200.3) both get -200, and x then puts the
    // second one first.
    auto key = [](const engine::Node* row) {
        engine::Point at = PopupReport::rowPoint(*row);
        return std::make_pair(-std::lround(at.y), std::lround(at.x));
    };
    // Stable, so rows at the same rounded place keep their tree order and their numbers do not
    // change between calls.
    std::stable_sort(
        rows->begin(), rows->end(),
        [&key](const engine::Node* a, const engine::Node* b) { return key(a) < key(b); });
}

void collect(engine::Node& node, std::vector<PopupReport::Popup>* popups) {
    for (engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (PopupReport::isPopup(*child)) {
            PopupReport::Popup popup;
            popup.name = classNameOf(*child);
            popup.node = child;
            rowsOf(*child, &popup.rows);
            sortRows(&popup.rows);
            popups->push_back(std::move(popup));
        }
        // Runs for a pop-up just added as well, so one nested in it follows it in the list. rowsOf
        // stopped at that nested one, so no row is listed twice.
        collect(*child, popups);
    }
}

// The first widget with a size at or below the node, depth first: the root
// of a row's layout (a row's own node may have none).
const engine::Widget* sizedWidget(const engine::Node& node) {
    auto* widget = nodeAs<engine::Widget>(node);
    if (widget && widget->getContentSize().width > 0 && widget->getContentSize().height > 0)
        return widget;
    for (const engine::Node* child : node.getChildren())
        if (const engine::Widget* found = sizedWidget(*child)) return found;
    return nullptr;
}

}  // namespace

engine::Rect PopupReport::screenRect(const engine::Node& row) {
    const engine::Node* box = nodeAs<engine::TableViewCell>(row);
    if (!box) box = sizedWidget(row);
    if (!box) {
        // Nothing here has a size, so the rectangle is empty and lies at the node's origin, which
        // is then also the point to tap.
        engine::Point at = row.convertToWorldSpace(engine::Point::ZERO);
        return engine::Rect(at.x, at.y, 0, 0);
    }
    const engine::Size& size = box->getContentSize();
    engine::Point low = box->convertToWorldSpace(engine::Point::ZERO);
    engine::Point high = box->convertToWorldSpace(engine::Point(size.width, size.height));
    // A mirrored node swaps its corners, hence the minimum and the absolute value: x 120 and 20
    // give a left edge of 20 and a width of 100.
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
                        std::fabs(high.y - low.y));
}

engine::Point PopupReport::rowPoint(const engine::Node& row) {
    engine::Rect rect = screenRect(row);
    return engine::Point(rect.getMidX(), rect.getMidY());
}

bool PopupReport::isRow(const engine::Node& node) {
    if (isRowClass(node)) return true;
    // A list of plain cells (the placement list dialog's): each cell is a row.
    return nodeAs<engine::TableViewCell>(node) && !holdsRowClass(node);
}

bool PopupReport::reportedHere(const engine::Node& node) {
    return isRow(node) || classNameOf(node) == "Chess";
}

bool PopupReport::isPopup(const engine::Node& node) {
    // Rows are ruled out first, so a row built on one of these two bases does not open a block of
    // its own.
    return !isRow(node) && (nodeAs<PopupLayer>(node) || nodeAs<BaseView>(node));
}

std::vector<PopupReport::Popup> PopupReport::openPopups() {
    std::vector<Popup> popups;
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        if (transition->getInScene()) scene = transition->getInScene();
    if (scene) collect(*scene, &popups);
    return popups;
}

std::map<std::string, std::vector<std::string>> PopupReport::describe() {
    std::map<std::string, std::vector<std::string>> blocks;
    for (const Popup& popup : openPopups()) {
        std::vector<std::string> block;
        block.push_back("pop-up " + popup.name + ", " + std::to_string(popup.rows.size()) +
                        (popup.rows.size() == 1 ? " row:" : " rows:"));
        for (size_t i = 0; i < popup.rows.size(); ++i)
            block.push_back("  " + std::to_string(i + 1) + ". " +
                            rowLine(*popup.rows[i], *popup.node));
        // Keyed by class, so of two open pop-ups of one class the later in tree order gives the
        // block.
        blocks[popup.name] = std::move(block);
    }
    return blocks;
}

void PopupReport::update() {
    std::map<std::string, std::vector<std::string>> now = describe();
    if (now == m_shown) return;
    for (const auto& [name, block] : now) {
        auto was = m_shown.find(name);
        if (was == m_shown.end() || was->second != block) m_output->block(block, block);
    }
    // Replaced as a whole, and only after the loop has compared with the old set. A closed pop-up
    // drops out this way, so its block is printed again when it reopens.
    m_shown = std::move(now);
}

void PopupReport::showAll() {
    // Stored as well as printed, so the next update does not repeat blocks that have not changed.
    m_shown = describe();
    for (const auto& entry : m_shown) m_output->block(entry.second, entry.second);
}
