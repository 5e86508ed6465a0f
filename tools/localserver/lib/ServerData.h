#pragma once

#include <map>
#include <string>
#include <vector>

namespace localserver {

// One mail of a player's mailbox.
struct Mail {
    int mailId = 0;
    int typeId = 0;
    int subTypeId = 0;
    int time = 0;  // seconds since 1970
    bool read = false;
    std::string content;
};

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
    int fare = 0;              // exchange tickets
    int keepDays = 0;          // days of the login streak claimed so far
    bool signedToday = false;  // in the data: today's login reward is claimed
    long long signedDay = -1;  // the day (UTC, since 1970) of the last claim
    std::vector<Mail> mails;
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
    // Exchange tickets the scene gives out: how many in all, how many are
    // left, and the period after which the next ones are released.
    int fareTotal = 0;
    int fareRemain = 0;
    int fareReleaseSeconds = 3600;
    std::vector<Room> rooms;
};

// The reward of one day of the login streak.
struct DayReward {
    int day = 0;
    int coins = 0;
    int points = 0;
    int fare = 0;
};

// A goods of the shop, as the configuration document offers it.
struct Goods {
    int goodsId = 0;
    int coin = 0;  // coins one of it gives
};

// The data files of the local server (the folder given on its command line):
//   players.json     the players and their login keys
//   tables.json      game id, server id, the scenes with their rooms and tables
//   gameconfig.xml   the configuration document; {{GAME_PORT}}, {{HTTP_PORT}}
//                    and {{SERVER_ID}} are filled in when it is served
//   recommend.json, activities.json, switches.json, items.json, offers.json
//                    the HTTP answers, served as they are (with the same fills)
//   heads/           head pictures, served by file name
//   mail.json        the players' mailboxes
//   rewards.json     the login streak's rewards by day and the longest streak
//   services.json    the signing keys the profile and payment services check
// The goods and the coins each gives are those of gameconfig.xml. Every file
// is read whole, once, with a size limit; lists have bounds of their own.
class ServerData {
public:
    static constexpr size_t kMaxFileSize = 1 << 20;
    static constexpr size_t kMaxPlayers = 10000;
    static constexpr size_t kMaxMailsPerPlayer = 200;
    static constexpr size_t kMaxMailBytes = 2048;
    static constexpr size_t kMaxRewardDays = 31;
    static constexpr size_t kMaxGoods = 200;

    // False (with the reason) when a file is missing, too large or malformed.
    bool load(const std::string& folder, std::string* error);

    const std::string& folder() const { return m_folder; }
    int gameId() const { return m_gameId; }
    int serverId() const { return m_serverId; }
    const std::vector<Player>& players() const { return m_players; }
    const std::vector<Scene>& scenes() const { return m_scenes; }
    const std::vector<DayReward>& dayRewards() const { return m_dayRewards; }
    int maxKeep() const { return m_maxKeep; }
    // The goods of that id; null when the shop has none.
    const Goods* goods(int goodsId) const;
    const std::string& profileSignKey() const { return m_profileSignKey; }
    const std::string& paySignKey() const { return m_paySignKey; }
    // The text of a data file with the fills made; false when it is absent.
    bool document(const std::string& name, int gamePort, int httpPort, std::string* out) const;

private:
    std::string m_folder;
    int m_gameId = 0;
    int m_serverId = 1;
    std::vector<Player> m_players;
    std::vector<Scene> m_scenes;
    std::vector<DayReward> m_dayRewards;
    int m_maxKeep = 30;
    std::vector<Goods> m_goods;
    std::string m_profileSignKey;
    std::string m_paySignKey;
    std::map<std::string, std::string> m_documents;  // by file name

    bool loadMail(std::string* error);
    bool loadRewards(std::string* error);
    bool loadKeys(std::string* error);
    bool loadGoods(std::string* error);
};

// Reads a whole file of at most limit bytes.
bool readFileLimited(const std::string& path, size_t limit, std::string* out);

}  // namespace localserver
