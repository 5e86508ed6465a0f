#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ChessModel.h"
#include "PlayBackModel.h"
#include "PlayBackPath.h"
#include "Widget.h"

class Chess;
class PlayBack;
namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class NumberLabel;
class Slider;
class SpriteBatchNode;
class Text;
}  // namespace engine

// The replay screen ("Hall/LobbyLayer/PlayBack.ExportJson" in the view's
// content layer). Its record list page shows one row per record of the
// replay store; its replay page rebuilds the starting board of the record
// picked and steps through the recorded actions once a second: each move
// animated along its path (engineers along the railway), its outcome applied
// with its sounds, notices shown, the result at the end. The slider and the
// previous / next buttons jump to a move by replaying silently from the start.
//
// Opened by the lobby on its list, and by the game screen straight on the
// game just finished (playAuto), with the back-to-list flag cleared so that
// back closes it. A move whose start cell holds no piece changes nothing and
// stepping goes on (the file passed the store's bounds, so this is only bad
// data, never a crash). Being a full screen it takes touches before the game
// screen's pop-ups and keeps every touch from what lies under it.
//
// Threads: main thread only.
class PlayBackLayer : public BaseView {
public:
    static constexpr int kBoardWidth = 5;
    static constexpr int kBoardHeight = 12;

    static PlayBackLayer* create();
    ~PlayBackLayer() override;
    bool init() override;
    void onEnter() override;
    void keyBackClicked() override;
    // Every touch that no widget of the screen takes ends here.
    bool onTouchBegan(engine::Touch* touch) override;

    // The centre of a cell in the board panel's coordinates.
    static engine::Point cellCentre(int col, int row);
    // The text of a key, and of a key pattern formatted with a number
    // ("STR_GAME_END_REASON_%d" with 2 is the key "STR_GAME_END_REASON_2").
    static std::string text(const std::string& key);
    static std::string numberedText(const char* pattern, int n);

    // The record list.
    void addPlayBackItem();
    void setItem();
    void playItem(int index);
    // Plays the first record with that file name, from its first move.
    void playAuto(std::string name);
    void delItem(std::string path);
    // The common dialog's OK (the dialog is the argument, unused).
    void sureClear(engine::Node* dialog);
    // Cleared: back closes the screen instead of showing the list.
    void setBackToList(bool backToList) { m_bBackToList = backToList; }

    // The replay.
    void initData();
    void refreshUI();
    void refreshStep(int n);
    void startPlay();
    void userActionWait();
    void userAction();
    void pausePlay();
    void playEnd();
    void updateChessBoard();

    // Buttons and the slider.
    void onClickPlay(engine::Ref* sender, engine::TouchEventType type);
    void onClickPause(engine::Ref* sender, engine::TouchEventType type);
    void onClickUp(engine::Ref* sender, engine::TouchEventType type);
    void onClickNext(engine::Ref* sender, engine::TouchEventType type);
    void onClickBack(engine::Ref* sender, engine::TouchEventType type);
    void onClickClose(engine::Ref* sender, engine::TouchEventType type);
    void onClickClear(engine::Ref* sender, engine::TouchEventType type);
    void onSlider(engine::Ref* sender);

    // What the desktop host and tests read: the piece shown on a cell
    // (id 0 when empty), the step, the record and the state.
    ChessModel getShownChess(int x, int y) const;
    Chess* getChessAt(int x, int y) const;
    int getStep() const { return m_nStep; }
    int getMaxStep() const { return m_record.maxStep; }
    const PlayBackModel& getRecord() const { return m_record; }
    const MoveNode* getCurrentAction() const { return m_pCurrAction; }
    bool isPlaying() const { return m_bPlaying; }
    bool isEnded() const { return m_bEnded; }
    bool isRecordPage() const;
    engine::SpriteBatchNode* getArrows() const { return m_pArrows; }
    engine::ListView* getListView() const { return m_pListView; }

protected:
    PlayBackLayer();

    void onUserActionTimer(float dt);
    void onAlertDone(float dt);
    void moveChess();
    void playMove(const std::vector<MovePoint>& path);
    void onMovePoint();
    void applyMoveResult();
    void setArrow(const std::vector<MovePoint>& path);
    void setChessGoal(bool show);
    void showAlert(int type);
    // Only the notice picture of that number is shown.
    void showPicture(int picture);
    // The notice panel, shown and fading out after 2 s.
    void showTips();
    void gameEnd();
    void jumpTo(int target);
    // The board panel's pieces, from the board.
    void rebuildPieces();
    // Puts a piece on a cell (retained there) or empties it.
    void setCell(int x, int y, Chess* chess);
    void removePiece(int x, int y);
    void clearBoard();
    void toast(const std::string& key);
    template <class T>
    T* find(const char* name) const;
    void bindButton(engine::Button*& button, const char* name,
                    void (PlayBackLayer::*handler)(engine::Ref*, engine::TouchEventType));

private:
    PlayBack* m_pStore = nullptr;  // the process's store
    PlayBackModel m_record;
    int m_nStep = 0;
    const MoveNode* m_pCurrAction = nullptr;  // in m_actions
    std::shared_ptr<const MList> m_actions;
    Chess* m_board[kBoardWidth][kBoardHeight] = {};  // retained
    bool m_bPlaying = false;
    int m_nJumpStep = 0;
    bool m_bJumping = false;
    bool m_bEnded = false;
    bool m_bBackToList = true;
    engine::SpriteBatchNode* m_pArrows = nullptr;  // a child of the board panel

    // The move under way: its piece (on m_board) and its cells.
    Chess* m_pMoving = nullptr;
    MovePoint m_moveFrom, m_moveTo;
    bool m_bRaised = false;
    // Set while the step display moves the slider.
    bool m_bSettingSlider = false;

    // Widgets of the tree (may be null).
    engine::Widget* m_pRoot = nullptr;
    engine::Widget* m_pRecord = nullptr;
    engine::Widget* m_pPlayBack = nullptr;
    engine::Widget* m_pChess = nullptr;
    engine::Widget* m_pGameTips = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Slider* m_pSlider = nullptr;
    engine::Button* m_pBtnClear = nullptr;
    engine::Button* m_pBtnOnBack = nullptr;
    engine::Button* m_pBtnUp = nullptr;
    engine::Button* m_pBtnNext = nullptr;
    engine::Button* m_pBtnPlay = nullptr;
    engine::Button* m_pBtnPause = nullptr;
    engine::Button* m_pClose = nullptr;
    engine::NumberLabel* m_pAltCurr = nullptr;
    engine::NumberLabel* m_pAltTotal = nullptr;
    engine::NumberLabel* m_altCurrTimeOut = nullptr;
    engine::NumberLabel* m_altTotalTimeOut = nullptr;
    engine::NumberLabel* m_altCurrSteps = nullptr;
    engine::NumberLabel* m_altAllowSteps = nullptr;
    engine::NumberLabel* m_altTotalSteps = nullptr;
    engine::NumberLabel* m_altTotalSteps_0 = nullptr;
    engine::Text* m_pLabResult = nullptr;
    engine::Widget* m_pTip[4] = {};
    engine::Widget* m_pSrcLight = nullptr;
    engine::Widget* m_pDesLight = nullptr;
};
