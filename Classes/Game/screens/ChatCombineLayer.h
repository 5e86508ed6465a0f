#pragma once

#include <string>
#include <vector>

#include "PopupLayer.h"
#include "TableView.h"
#include "Widget.h"

namespace engine {
class EditBox;
class Menu;
class ScrollView;
}  // namespace engine

// The chat panel of the game screen (tag and z 120): eight ready phrases, a
// typed text, twelve faces and the chat history of the game (the copy taken
// when the panel is built, newest first). Typed and picked texts are checked
// against the two forbidden words before they go to the table; a face goes
// without a check. A touch that begins outside the background closes it.
//
// Threads: main thread only.
class ChatCombineLayer : public PopupLayer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    enum Mode { kModeWords = 0, kModeFaces = 1, kModeHistory = 2 };
    static constexpr int kPhraseCount = 8;
    static constexpr int kFaceCount = 12;
    static constexpr int kMaxTextLength = 20;
    static constexpr int kRowLabelTag = 123;

    static ChatCombineLayer* create();
    bool init() override;
    void onEnter() override;

    void onClickWord(engine::Ref* sender, engine::TouchEventType type);
    void onClickFace(engine::Ref* sender, engine::TouchEventType type);
    void onClickHistrory(engine::Ref* sender, engine::TouchEventType type);
    void onClickSend(engine::Ref* sender, engine::TouchEventType type);
    // A face button; its tag is the face id.
    void onSendFace(engine::Ref* sender);
    void setSelect(int mode);
    // "0" and the id for ids up to 9, else the id.
    static std::string index2string(int id);

    // Table view.
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    int getMode() const { return m_nMode; }
    engine::EditBox* getEditBox() const { return m_pEditBox; }
    engine::TableView* getListView() const { return m_pListView; }
    engine::ScrollView* getFaceView() const { return m_pFaceView; }
    const std::vector<engine::Menu*>& getFaceMenus() const { return m_faceMenus; }
    const std::vector<std::string>& getHistory() const { return m_history; }

protected:
    ChatCombineLayer() = default;

private:
    void initEditBox();
    void initListView();
    void initFaceView();
    // The phrases or the history in the list.
    void showList(int mode);
    // The checks and the send of a typed or picked text.
    void sendText(const std::string& message);
    std::string seatListing();

    int m_nMode = kModeWords;
    std::vector<std::string> m_phrases;
    std::vector<std::string> m_history;
    std::vector<engine::Menu*> m_faceMenus;      // children of the face grid
    engine::TableView* m_pListView = nullptr;   // a child
    engine::EditBox* m_pEditBox = nullptr;      // a child
    engine::ScrollView* m_pFaceView = nullptr;  // a child
    engine::Widget* m_btnWord = nullptr;
    engine::Widget* m_btnFace = nullptr;
    engine::Widget* m_btnHistrory = nullptr;
};
