#pragma once

#include <map>
#include <string>
#include <vector>

namespace localserver {

// A player the local server knows, and what it keeps of them for the
// session (the life of the server process).
struct Player {
    int userId = 0;
    std::string key;  // what the host hands the client as its login certificate
    std::string nickName;
    std::string picUrl;
    int sex = 1;
    int coin = 0;
    int points = 0;
    int win = 0;
    int loss = 0;
    int equal = 0;
    int esc = 0;
    int loginNum = 0;
};

struct Room {
    int roomId = 0;
    int tables = 0;  // tables 1 .. tables
    int tableType = 0;
};

// A scene (a kind of room) with the coin limits the game server states for it.
struct Scene {
    int senceId = 0;
    int enterCoinLower = 0;
    int enterCoinUpper = -1;  // -1: no upper limit
    int playCoinLower = 0;
    int playCoinUpper = 0;
    int tipCoin = 0;
    std::vector<Room> rooms;
};

// The data files of the local server (the folder given on its command line):
//   players.json     the players and their login keys
//   tables.json      game id, server id, the scenes with their rooms and tables
//   gameconfig.xml   the configuration document; {{GAME_PORT}}, {{HTTP_PORT}}
//                    and {{SERVER_ID}} are filled in when it is served
//   recommend.json, activities.json, switches.json, items.json, offers.json
//                    the HTTP answers, served as they are (with the same fills)
//   heads/           head pictures, served by file name
// Every file is read whole, once, with a size limit.
class ServerData {
public:
    static constexpr size_t kMaxFileSize = 1 << 20;

    // False (with the reason) when a file is missing, too large or malformed.
    bool load(const std::string& folder, std::string* error);

    const std::string& folder() const { return m_folder; }
    int gameId() const { return m_gameId; }
    int serverId() const { return m_serverId; }
    const std::vector<Player>& players() const { return m_players; }
    const std::vector<Scene>& scenes() const { return m_scenes; }
    // The text of a data file with the fills made; false when it is absent.
    bool document(const std::string& name, int gamePort, int httpPort, std::string* out) const;

private:
    std::string m_folder;
    int m_gameId = 0;
    int m_serverId = 1;
    std::vector<Player> m_players;
    std::vector<Scene> m_scenes;
    std::map<std::string, std::string> m_documents;  // by file name
};

// Reads a whole file of at most limit bytes.
bool readFileLimited(const std::string& path, size_t limit, std::string* out);

}  // namespace localserver
