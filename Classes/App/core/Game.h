#pragma once

#include <functional>
#include <memory>

#include "Ref.h"

class CGameLogic;
class GamePlatAndroid;
class GameSDK;
class IGame;
class IGamePlat;
class PlatformHost;

// Deletes the holder through the one source that sees the manager's headers.
struct GameSDKDelete {
    void operator()(GameSDK* sdk) const;
};

// The game object: owns the game-manager holder, the host bridge and the
// game controller, which initGame makes once (the loading screen calls it
// while it is built) and which live until the object goes. initGame also makes
// the configuration store and the text table (g_pGameConfig, g_pLangUtil,
// owned by nobody) and wires the global client state to the holder and the
// bridge, so that the frame tick has both before the first frame.
//
// The one instance is g_game, built when the library is loaded.
//
// Threads: main thread only.
class Game : public engine::Ref {
public:
    Game();
    // The bridge first, then the holder, then the controller.
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Safe to call again: what exists is kept, the wiring is done again.
    void initGame();

    // The host the bridge talks to; null (the default) is the host's Java
    // class over JNI. Set before initGame makes the bridge; not owned.
    void setPlatformHost(PlatformHost* host) { m_pPlatformHost = host; }

    GameSDK* getGameSDK() const { return m_pGameSDK.get(); }
    IGamePlat* getGamePlat() const;
    IGame* getGameLogic() const;
    CGameLogic* getLogic() const { return m_pGameLogic.get(); }

    // Tests: destroys the three parts in the destructor's order and takes
    // them out of the global client state, so the next initGame starts anew.
    void resetForTest();
    // Tests: what makes the bridge and the controller (null: the real ones).
    void setPartMakersForTest(std::function<GamePlatAndroid*()> makePlat,
                              std::function<CGameLogic*()> makeLogic);

private:
    void destroyParts();

    std::unique_ptr<GameSDK, GameSDKDelete> m_pGameSDK;
    std::unique_ptr<GamePlatAndroid> m_pGamePlat;
    std::unique_ptr<CGameLogic> m_pGameLogic;
    PlatformHost* m_pPlatformHost = nullptr;  // not owned
    std::function<GamePlatAndroid*()> m_makePlat;
    std::function<CGameLogic*()> m_makeLogic;
};

extern Game g_game;

// Tests and benchmarks: the client back to library load. The game's parts go
// (in the destructor's order), the configuration store and the text table are
// freed, the screen switcher and the global state's flags are cleared. Call
// after the screens have left the stage (Director::reset).
void resetClientForTest();
