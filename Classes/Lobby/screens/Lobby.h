#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BaseLayer.h"
#include "GameConfigTypes.h"
#include "PlayerRecords.h"
#include "SceneTypes.h"
#include "Widget.h"

class LobbyItem;
namespace engine {
class Button;
class ImageView;
class Layout;
class ScrollView;
class Text;
}  // namespace engine

// The view the lobby shows: the choice of game mode, or the rooms of the
// placement mode (1 is not used).
enum LobbyType : int {
    LOBBY_TYPE_PICK = 0,
    LOBBY_TYPE_BUJU = 2,
};

// The lobby (layer 0): where the start-up lands and every game returns to. It
// shows the player's name, head, coins and exchange tickets and the players
// online, lets the player pick the mode and, for the placement mode, a room
// card, and opens every lobby pop-up as its own child (tag = z order; most go
// on the base screen's back-key stack). While the player is not logged in it
// keeps the network dialog up; it asks before quitting, follows the host's
// deep links and offers a fitting room when the server says the player has
// too many coins for the one asked for.
//
// Pop-ups that talk back (the daily login reward) find it as their parent.
//
// Threads: main thread only (engine callbacks, timers and the events of the
// frame tick).
class Lobby : public BaseLayer {
public:
    using EventHandler = void (Lobby::*)(void*);
    using Action = void (Lobby::*)();

    static ScenePreload getPreLoad();
    static engine::Layer* preLoad();
    static Lobby* create();
    ~Lobby() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyBack() override;
    void onGameEvent(int arg, int eventId, void* data) override;

    void setLobbyType(int type);
    int getLobbyTpye() const { return m_nLobbyType; }
    void updateUserInfo();
    void setOnlineCount(int shown, int target);
    // The card of the room list for that scene, or null.
    LobbyItem* getTableItem(int sceneId) const;
    void showContinueNum();
    void hideContinueNum();
    void showActivityNum();
    // The hint shown once per run, after the daily reward closes.
    void setLayoutTips();
    // Tests: the hint is due again, as at the start of the process.
    static void resetLayoutTipsForTest();

    // The shown total of the players online: the counts of the rooms 1 to 10
    // that the local configuration lists, summed without overflow.
    static int64_t onlineTotal(const ScenePlayerNum& counts, const std::vector<TableConfig>& rooms);

    // Tests.
    int getShownOnline() const { return m_nShowOnline; }
    int getTargetOnline() const { return m_nOnlineCount; }
    engine::ScrollView* getRoomList() const { return m_pRoomList; }

    // The button callbacks and timers.
    void onButtonTouched(engine::Ref* sender, engine::TouchEventType type);
    void onItemCallback(engine::Ref* sender);
    void OnStartNowCallBack(engine::Node* dialog);
    void onQuitGame(engine::Node* dialog);
    void reConnect(engine::Node* dialog);
    void cancelConnect(engine::Node* dialog);
    void updateOnlineCount(float dt);
    void changeNum(float dt);
    void updateLobby(float dt);
    void showActivity(float dt);
    void scheDropDown(float dt);

private:
    Lobby();

    void findWidgets(engine::Widget* root);
    void buildRoomList();
    // A CommonDlg with the text of the key, added as openPopup does.
    void openDialog(int tag, const char* key, engine::SEL_CallFuncN ok, engine::SEL_CallFuncN cancel);
    void showQuitDialog();
    void showCoinTooMuch();
    void runDeepLink(const std::string& link);
    // Adds a pop-up made by its create(): with the tag of its kind as tag and
    // z order, its pop-in, and on the back-key stack where its kind says so.
    void openPopup(int tag, engine::Node* popup);

    // Event handlers.
    void onEventLogin(void* data);
    void onUserInfoChange(void* data);
    void onLobbyPushMsg(void* data);
    void onKeepLogin(void* data);
    void onGetSceneNum(void* data);
    void onRemainFare(void* data);
    void onLobbyGetMail(void* data);
    void onActiveConf(void* data);
    void onPlatWebData(void* data);

    // Buttons.
    void onClickBuju();
    void onClickReturn();
    // The modes not open yet: each tells the player so.
    void onClickAnfan();
    void onClickDetailAnfan();
    void onClickSingle();
    void showUnopen();
    void onClickDetailBuju() {}
    void onClickQuickStart();
    void onClicSignUp();
    void onClickRank();
    void onClickShop();
    void onClickHead();
    void onClickMail();
    void onClickSetting();
    void onClickBuZheng();
    void onClickFuPang();
    void onClickDropDown();
    void onClickGonggao();
    void onClickHelp();
    void onClickExchanger();
    void onClickBuyCoins();

    std::map<int, EventHandler> m_eventMap;
    std::map<std::string, Action> m_buttons;  // widget name -> handler
    std::map<int, LobbyItem*> m_items;  // scene id -> card of the current list (children)

    // In the UI layer's tree; null when the layout lacks them.
    engine::Text* m_labOnlineCount = nullptr;
    engine::Text* m_labNickName = nullptr;
    engine::Text* m_labYXD = nullptr;
    engine::Text* m_labDHQ = nullptr;
    engine::ImageView* m_sptHead = nullptr;
    engine::Widget* m_layPickScene = nullptr;
    engine::Widget* m_laySceneDetail = nullptr;
    engine::Widget* m_sptAnfan = nullptr;
    engine::Widget* m_sptBuju = nullptr;
    engine::Widget* m_sptSceneDetailBg = nullptr;
    engine::Widget* m_sptTopCollect = nullptr;
    engine::Widget* m_sptDropDown = nullptr;
    engine::Widget* m_sptMailNotRead = nullptr;
    engine::Widget* m_sptGonggaoMask = nullptr;
    engine::Widget* m_sptSignUpMask = nullptr;
    engine::Widget* m_pLayoutTips = nullptr;
    engine::Widget* m_btnGonggao = nullptr;
    engine::Widget* m_btnHelp = nullptr;
    engine::Widget* m_btnMail = nullptr;
    engine::Widget* m_btnSetting = nullptr;
    engine::Widget* m_btnQuckStart = nullptr;
    engine::ScrollView* m_pRoomList = nullptr;  // a child of m_laySceneDetail once made

    int m_nLobbyType = LOBBY_TYPE_PICK;
    int m_nOnlineCount = 0;  // the target
    int m_nShowOnline = 0;
    bool m_bFirstSceneCount = true;
};
