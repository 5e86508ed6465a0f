/*
 * Lists the saved placements and lets the player rearrange the 30 pieces of one by touching two in
 * turn. initData reads the store into m_placements and builds the rows; a pick copies one
 * placement into m_current and m_cells and lays out its pieces. Swaps change only that working
 * copy and set m_bChanged, until savePieces writes it to the store and back into m_placements. A
 * pick and a leave both set m_nPendingAction and go through checkChange, which asks first when
 * there are unsaved changes; checkChangeBack then carries the action out.
 */
#include "SetPlacement.h"

#include <cstdlib>
#include <utility>

#include "Button.h"
#include "Chess.h"
#include "CommonDlg.h"
#include "GameInfoSave.h"
#include "GameSoundEff.h"
#include "ImageView.h"
#include "LangUtil.h"
#include "ListView.h"
#include "Log.h"
#include "PlacementItem.h"
#include "PlacementStore.h"
#include "ScreenKit.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/SetPlacement.ExportJson";
// CommonDlg listens at -260, ahead of these three, so an open question keeps touches from the
// editor.
const int kListPriority = -152;
const int kWidgetPriority = -151;
const int kViewPriority = -150;
// The question's tag and z order.
const int kDialogTag = 260;
const int kPieceZ = 151;
const float kPieceScale = 1.2f;
const int kPieceColour = 1;
const int kFlag = 1;
const int kBomb = 11;
const int kMine = 12;

// Gives the system codes the same text form as a stored slot, so creatPlacement can check and
// parse both in one way.
std::vector<std::string> codeTexts(const int codes[PlacementStore::kEntries]) {
    std::vector<std::string> texts;
    for (int i = 0; i < PlacementStore::kEntries; ++i) texts.push_back(std::to_string(codes[i]));
    return texts;
}

std::string placeRecordName(int number) {
    return g_pLangUtil ? g_pLangUtil->getStr("STR_PLACE_RECORD", "%d", number) : std::string();
}

}  // namespace

SetPlacement* SetPlacement::create() {
    return createInitialised(new SetPlacement());
}

// Column 0, row 0 lies at (64, 165) and the far corner, column 4, row 5, at (512, 730).
engine::Point SetPlacement::cellCentre(int col, int row) {
    return engine::Point(col * 112 + 64, row * 113 + 165);
}

bool SetPlacement::init() {
    if (!BaseView::init()) return false;
    engine::Widget* root = engine::WidgetReader::widgetFromFile(kLayoutFile);
    // Without the layout the editor still opens, with null widget pointers that later code tests
    // before use.
    if (root) {
        getUILayer()->addWidget(root);
        using Handler = void (SetPlacement::*)(engine::Ref*, engine::TouchEventType);
        const std::pair<const char*, Handler> buttons[] = {
            {"m_btnOnSave", &SetPlacement::onSavePlacement},
            {"m_btnOnSetNormal", &SetPlacement::onSetNormalPlacement},
            {"m_btnOnBack", &SetPlacement::onBack},
        };
        for (const auto& button : buttons)
            if (auto* w = engine::findWidget<engine::Widget>(root, button.first))
                w->addTouchEventListener(this, engine::touchEventSelector(button.second));
        m_pChess = engine::findWidget<engine::Widget>(root, "m_pChess");
        m_pSptSrc = engine::findWidget<engine::ImageView>(root, "m_pSptSrc");
        m_pSptDes = engine::findWidget<engine::ImageView>(root, "m_pSptDes");
        m_pListView = engine::findWidget<engine::ListView>(root, "m_pListView");
    } else {
        engine::log("popup layout missing: %s", kLayoutFile);
    }
    // A full screen over the lobby: its own widgets first, then the editor
    // itself takes every other touch, so none reaches what lies beneath.
    if (m_pListView) m_pListView->setTouchPriority(kListPriority);
    getUILayer()->setTouchPriority(kWidgetPriority);
    setTouchPriority(kViewPriority);
    initData();
    return true;
}

bool SetPlacement::onTouchBegan(engine::Touch* touch) {
    // The base's answer is dropped, as returning true is what claims the touch.
    BaseView::onTouchBegan(touch);
    return true;
}

PlacementModel SetPlacement::creatPlacement(std::string name, std::string key, int index,
                                            const std::vector<std::string>& codes) {
    PlacementModel model;
    model.name = name;
    model.key = key;
    model.index = index;
    int parsed[PlacementStore::kEntries];
    // A broken slot keeps its name and row but has no pieces, and updatePlacement then refuses to
    // show it.
    if (!PlacementStore::parsePieces(PlacementStore::joinList(codes), parsed)) {
        engine::log("placement %s is not a whole piece set", key.c_str());
        return model;
    }
    // Entry 13, for example, is column 2, row 1. savePieces writes the codes in this same order.
    for (int n = 0; n < PlacementStore::kEntries; ++n) {
        ChessModel piece;
        piece.row = n % 6;
        piece.col = n / 6;
        piece.color = kPieceColour;
        piece.id = parsed[n];
        model.pieces.push_back(piece);
    }
    return model;
}

void SetPlacement::initData() {
    std::vector<std::string> flags = PlacementStore::flags();
    int system[PlacementStore::kEntries];
    PlacementStore::systemCodes(system);
    std::vector<std::string> systemTexts = codeTexts(system);
    m_placements.clear();
    m_placements.push_back(creatPlacement(PlacementStore::systemName(), "", 0, systemTexts));
    if (!PlacementStore::hasFlags()) {
        // First use: slot 1 starts as a copy of the system placement.
        std::string name = placeRecordName(2);
        // The name above carries number 2 because the system placement is row 1 of the list and
        // slot 1 is row 2.
        PlacementStore::writeList(PlacementStore::kStructKey, {"1"});
        PlacementStore::writeList(PlacementStore::kNameKey, {name});
        PlacementStore::writePieces(1, system);
        // The name as every later reading gives it (without its blanks), so
        // that it matches when it becomes the default.
        name = PlacementStore::names().front();
        m_placements.push_back(creatPlacement(name, PlacementStore::chessKey(1), 1, systemTexts));
    } else {
        std::vector<std::string> names = PlacementStore::names();
        // Flags and names are indexed by slot number less one, while the list is packed. Flags 1,
        // 0, 1 put slots 1 and 3 at list positions 1 and 2. A slot with no stored name gets an
        // empty one.
        for (size_t n = 0; n < flags.size(); ++n) {
            if (flags[n] != "1") continue;
            int slot = static_cast<int>(n) + 1;
            std::string key = PlacementStore::chessKey(slot);
            m_placements.push_back(creatPlacement(n < names.size() ? names[n] : std::string(), key,
                                                  slot, PlacementStore::readList(key)));
        }
    }
    // The default's list position (not its slot number, which differs once
    // an earlier slot was deleted).
    std::string normal = PlacementStore::defaultName();
    m_nShowRow = -1;
    // The first placement with the default's name wins. When none has it, the system placement
    // becomes the default and is stored as such.
    for (size_t i = 0; i < m_placements.size() && m_nShowRow < 0; ++i)
        if (m_placements[i].name == normal) m_nShowRow = static_cast<int>(i);
    if (m_nShowRow < 0) {
        m_nShowRow = 0;
        PlacementStore::setDefaultName(m_placements[0].name);
    }
    addPlacementItem();
}

void SetPlacement::addPlacementItem() {
    if (!m_pListView) return;
    m_pListView->removeAllItems();
    // The old rows have left the list, so no pointer to them may remain. A null m_pNewRow also
    // lets the selection at the end through, although its position already equals m_nShowRow.
    m_pCurrentRow = m_pNewRow = m_pDefaultRow = nullptr;
    PlacementItem* shown = nullptr;
    for (size_t i = 0; i < m_placements.size(); ++i) {
        PlacementItem* row = PlacementItem::create();
        if (!row) continue;
        bool isDefault = static_cast<int>(i) == m_nShowRow;
        row->setData(static_cast<int>(i), m_placements[i].name, isDefault);
        row->setEditor(this);
        m_pListView->pushBackCustomItem(row);
        if (isDefault) shown = m_pDefaultRow = row;
    }
    if (shown) selectPlacmentItem(shown, m_nShowRow);
}

void SetPlacement::selectPlacmentItem(PlacementItem* row, int position) {
    // A touch on the row already picked changes nothing; without this it would reload the
    // placement or ask about unsaved changes.
    if (m_pNewRow && position == m_nShowRow) {
        engine::log("selectPlacmentItem return");
        return;
    }
    // This moves on before any question is answered. m_current still holds the edited placement,
    // and that is the one savePieces writes.
    m_nShowRow = position;
    m_pNewRow = row;
    // Every question carries the action of what asked it: a leave question
    // dismissed unanswered must not turn this pick into a leave.
    m_nPendingAction = kShowPlacement;
    checkChange();
}

void SetPlacement::checkChange() {
    if (!m_bChanged) {
        checkChangeBack();
        return;
    }
    CommonDlg* dialog = CommonDlg::create();
    // Without a dialog nobody can answer, so the pending action is not carried out and the changes
    // stay.
    if (!dialog) return;
    dialog->setMessage(g_pLangUtil ? g_pLangUtil->getStr("STR_SETPLACEMENT_CHANGE_TEPS") : "");
    dialog->setTarget(this, engine::callfuncNSelector(&SetPlacement::sureSave),
                      engine::callfuncNSelector(&SetPlacement::cancelSave));
    addChild(dialog, kDialogTag, kDialogTag);
}

// Removal may destroy the editor, so callers must do nothing after this call.
void SetPlacement::checkChangeBack() {
    if (m_nPendingAction == kLeave)
        removeFromParentAndCleanup(true);
    else
        onClickPlacement();
}

void SetPlacement::sureSave(engine::Node*) {
    // Saving comes first, because carrying out a pick loads another placement over m_current and
    // m_cells.
    savePieces();
    checkChangeBack();
}

// Nothing has to be undone: the edits exist only in the working copy, which the next placement
// replaces or the closing editor drops.
void SetPlacement::cancelSave(engine::Node*) {
    checkChangeBack();
}

void SetPlacement::clearSelection() {
    m_pFirst = m_pSecond = nullptr;
    m_bSelectFirst = true;
}

void SetPlacement::onClickPlacement() {
    if (m_pSptSrc) m_pSptSrc->setVisible(false);
    if (m_pSptDes) m_pSptDes->setVisible(false);
    m_bChanged = false;
    // The selection points at pieces that updatePlacement is about to remove, so it is cleared
    // first.
    clearSelection();
    updatePlacement(m_nShowRow);
    // Unmarking comes before marking, so a row that is both old and new ends up marked.
    if (m_pCurrentRow) m_pCurrentRow->check(false);
    if (m_pNewRow) m_pNewRow->check(true);
    m_pCurrentRow = m_pNewRow;
}

void SetPlacement::updatePlacement(int position) {
    if (position < 0 || position >= static_cast<int>(m_placements.size())) {
        engine::log("index is rang up m_placemodel");
        return;
    }
    // Both checks come before anything is changed, so a refused placement leaves the former pieces
    // on the board.
    if (m_placements[position].pieces.size() != PlacementStore::kEntries) {
        showNotice("PLACEMENT_USER_ERROR");
        return;
    }
    // A copy, so swaps do not reach the list until they are saved.
    m_current = m_placements[position];
    for (Chess* piece : m_pieces) piece->removeFromParentAndCleanup(true);
    m_pieces.clear();
    for (const ChessModel& model : m_current.pieces) {
        // Filled before the piece is created, so the cell keeps its code for saving even if
        // creation fails.
        m_cells[model.col][model.row] = model;
        Chess* piece = Chess::create();
        if (!piece) continue;
        piece->setData(model);
        // The piece button is what stands at the cell, so it is what grows.
        if (piece->getButton()) piece->getButton()->setScale(kPieceScale);
        piece->setPos(cellCentre(model.col, model.row));
        piece->setTarget(this, chessClickSelector(&SetPlacement::selectChess));
        if (m_pChess) m_pChess->addChild(piece, kPieceZ);
        m_pieces.push_back(piece);
    }
}

Chess* SetPlacement::getPieceAt(int col, int row) const {
    // Asks each piece for its own data, which swapChess keeps up to date, so the answer also holds
    // after swaps. It is null when no piece stands there.
    for (Chess* piece : m_pieces)
        if (piece->getData().col == col && piece->getData().row == row) return piece;
    return nullptr;
}

void SetPlacement::selectChess(Chess* piece) {
    checkItem(piece);
}

void SetPlacement::checkItem(Chess* piece) {
    // The first touch picks a piece, a second touch on the same one drops it, and a touch on
    // another tries a swap. The two marker pictures stay visible after a swap, so a new first pick
    // hides the second marker.
    if (m_bSelectFirst) {
        m_pFirst = piece;
        m_bSelectFirst = false;
        if (m_pSptSrc) {
            m_pSptSrc->setPosition(piece->getPos());
            m_pSptSrc->setVisible(true);
        }
        if (m_pSptDes) m_pSptDes->setVisible(false);
    } else if (piece == m_pFirst) {
        if (m_pSptSrc) m_pSptSrc->setVisible(false);
        if (m_pSptDes) m_pSptDes->setVisible(false);
        clearSelection();
    } else {
        m_pSecond = piece;
        if (m_pSptDes) {
            m_pSptDes->setPosition(piece->getPos());
            m_pSptDes->setVisible(true);
        }
        swapChess();
    }
}

// Takes both pieces before the move, so b's cell is where a would go and the other way round; each
// rule is therefore tested in both directions.
bool SetPlacement::checkSwap(const ChessModel& a, const ChessModel& b) {
    if (a.id == 0 || b.id == 0 || a.color != b.color) return false;
    // The flag may only move two columns along its own row: from column 1 that is column 3, and
    // nowhere else.
    if ((a.id == kFlag || b.id == kFlag) && (a.row != b.row || std::abs(a.col - b.col) != 2)) {
        showNotice("STR_PLACEMENT_ERROR_JUNQI");
        return false;
    }
    // Mines stay in rows 0 and 1, so one in row 1 cannot change places with a piece in row 2.
    if ((a.id == kMine && b.row > 1) || (b.id == kMine && a.row > 1)) {
        showNotice("STR_PLACEMENT_ERROR_DILEI");
        return false;
    }
    // Bombs may stand in rows 0 to 4 but not in row 5.
    if ((a.id == kBomb && b.row > 4) || (b.id == kBomb && a.row > 4)) {
        showNotice("STR_PLACEMENT_ERROR_ZHADAN");
        return false;
    }
    return true;
}

void SetPlacement::swapChess() {
    if (m_current.index <= 0) {
        showNotice("STR_PLACEMENT_SYSTEM");
        return;
    }
    if (m_pFirst && m_pSecond) {
        ChessModel a = m_pFirst->getData();
        ChessModel b = m_pSecond->getData();
        if (checkSwap(a, b)) {
            engine::Point atA = m_pFirst->getPos();
            engine::Point atB = m_pSecond->getPos();
            // Only the cells change hands. With a at column 0, row 2 and b at column 3, row 4, a
            // is then stored in m_cells[3][4] and its picture moves to atB.
            std::swap(a.row, b.row);
            std::swap(a.col, b.col);
            m_cells[a.col][a.row] = a;
            m_cells[b.col][b.row] = b;
            // Each entry is reloaded from its own cell, so the list keeps its column by column
            // order and only the pieces in it change.
            for (ChessModel& piece : m_current.pieces) piece = m_cells[piece.col][piece.row];
            m_pFirst->setData(a);
            m_pFirst->setPos(atB);
            m_pSecond->setData(b);
            m_pSecond->setPos(atA);
            m_bChanged = true;
        }
    }
    clearSelection();
}

int SetPlacement::findByKey(const std::string& key) const {
    for (size_t i = 0; i < m_placements.size(); ++i)
        if (m_placements[i].key == key) return static_cast<int>(i);
    return -1;
}

void SetPlacement::savePieces() {
    // Only checks that the placement is still in the list; when it is not, m_bChanged stays set
    // and nothing is written.
    int found = findByKey(m_current.key);
    if (found < 0) {
        showNotice("STR_PLACEMENT_SAVE_FAILE");
        return;
    }
    m_bChanged = false;
    int codes[PlacementStore::kEntries];
    for (int n = 0; n < PlacementStore::kEntries; ++n) codes[n] = m_cells[n / 6][n % 6].id;
    GameInfoSave::instance()->setStringForKey(m_current.key.c_str(),
                                              PlacementStore::piecesText(codes));
    showNotice("STR_PLACEMENT_SAVE_SUCCESS");
    // A later pick loads from m_placements and not from the store, so the list has to receive the
    // saved pieces too.
    for (PlacementModel& placement : m_placements)
        if (placement.name == m_current.name) placement.pieces = m_current.pieces;
}

void SetPlacement::onSavePlacement(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    if (m_current.index <= 0) {
        showNotice("STR_PLACEMENT_SYSTEM");
        return;
    }
    savePieces();
}

void SetPlacement::onSetNormalPlacement(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    if (findByKey(m_current.key) < 0) {
        showNotice("STR_PLACEMENT_SET_FAILE");
        return;
    }
    // The default is stored by name, and initData finds it again by comparing names.
    PlacementStore::setDefaultName(m_current.name);
    showNotice("STR_PLACEMENT_SET_SUCCESS");
    // The old mark goes before the new one is set, so choosing the same row again leaves it
    // marked.
    if (m_pDefaultRow) m_pDefaultRow->refreshNormalState(false);
    if (m_pCurrentRow) m_pCurrentRow->refreshNormalState(true);
    m_pDefaultRow = m_pCurrentRow;
}

void SetPlacement::onBack(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    leave();
}

void SetPlacement::onKeyBack() {
    // The question already asked waits for its answer.
    if (getChildByTag(kDialogTag)) return;
    leave();
}

void SetPlacement::leave() {
    // Set before checkChange, which may carry the action out at once.
    m_nPendingAction = kLeave;
    checkChange();
}
