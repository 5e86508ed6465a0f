#pragma once

// The table the game manager owns. The table layer's own class is used where
// it is part of the build; until then the narrow set of operations the
// manager calls is declared here with the same names.
#if __has_include("Table.h")
#include "Table.h"
#else
#include "IGame.h"
#include "IGameServer.h"
#include "ITableEvent.h"

class Table : public ITableEvent {
public:
    void regGame(IGame* game) { m_game = game; }
    void setUserId(int userId) override { m_userId = userId; }
    int getUserID() override { return m_userId; }
    void setGameServer(IGameServer* server) { m_server = server; }
    IGameServer* getGameServer() const { return m_server; }
    IGame* game() const { return m_game; }

private:
    IGame* m_game = nullptr;
    IGameServer* m_server = nullptr;
    int m_userId = 0;
};
#endif
