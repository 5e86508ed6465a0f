#pragma once

#include <string>

#include "BaseGamePlat.h"

class PlatformHost;

// The bridge to the host application: the core of BaseGamePlat plus the calls
// that go straight to the host (login, logout, actions, purchases). The host
// is reached through a PlatformHost: by default the host's Java class over
// JNI; tests and a host without a Java VM give an in-process one.
//
// Threads: as BaseGamePlat; every operation here runs on the main thread.
class GamePlatAndroid : public BaseGamePlat {
public:
    GamePlatAndroid();
    // On the host's Java class, taking the host-callback slot or leaving it.
    explicit GamePlatAndroid(HostSlot slot);
    // host is not owned and must outlive the bridge.
    explicit GamePlatAndroid(PlatformHost* host, HostSlot slot = HostSlot::Take);
    ~GamePlatAndroid() override;

    void login(bool flag) override;
    void logout(bool flag) override;
    void diplayTips(std::string) override {}
    void exitGame(bool flag) override;
    void buyItem(int goodsId, int count, int userId, bool personalized, paySceneID scene,
                 std::string sceneDetail, int priorityMoney) override;
    std::string doAction(platActionID id, std::string text) override;
    void openCustomerServiceUrl(std::string base) override;
    void buyItemWithDlg(int count, int goodsId, int userId, std::string note,
                        std::string passfield, bool needprotect, bool personalized,
                        paySceneID scene, std::string sceneDetail, int priorityMoney) override;
    void buyItemDirect(int count, int goodsId, int userId, std::string note, std::string passfield,
                       bool personalized, paySceneID scene, std::string sceneDetail,
                       int priorityMoney) override;
    using IGamePlat::buyWithThirdParty;
    // The Android bridge's own third-party purchase (the seven-argument one of
    // the interface keeps its empty default).
    void buyWithThirdParty(int goodsId, int count, int userId, std::string thirdPartyType,
                           int priorityMoney);
    std::string getPayTypeBuyPayScene() override;
    paySceneID getPaySceneType() override { return m_paySceneType; }
    bool isDrawerLocked() override;
    virtual int queryInfo(platActionID, char*, void*) { return 0; }

private:
    PlatformHost* m_host;  // not owned
    paySceneID m_paySceneType = kPaySceneInGame;
    std::string m_sceneDetail;
};
