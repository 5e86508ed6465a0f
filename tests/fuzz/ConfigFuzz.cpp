// Any text as the configuration documents: the server's document through the
// store's tables and the extra lists, the local file and the text table
// through the engine's search paths. No crash, no read outside the text, no
// document expanding past its bytes (entities are refused).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "FuzzSupport.h"
#include "GameConfig.h"
#include "LangUtil.h"
#include "XMLParse.h"

namespace {

std::string g_folder;

void readServerDocument(const std::string& text) {
    if (g_pGameConfig->parseGameConfig(text.data(), text.size()) != 1) return;
    GameConfig& c = *g_pGameConfig;
    for (const TableConfig& t : c.getTableConfigs()) c.getTableConfig(t.scenetype);
    for (const RegionInfo& r : c.getRegionInfos()) c.getRegionInfo(r.senceid);
    GoodInfo good;
    for (const char* channel : {"91.3", ".1", "default", ""}) {
        for (const GoodInfo& g : c.getGoodsInfo(channel)) c.getGoodInfo(g.goodid, good, channel);
        for (const MysShop& m : c.getMysShop(channel)) c.getMysShop(m.goodid, channel);
    }
    c.isSwitchOpen("pay");
    c.getCommondata("notice");
    c.getProptectInfo();
    // The extra lists read the kept document again.
    std::vector<_switch> switches;
    std::vector<continueLogin> logins;
    std::vector<_gameConfig> configs;
    int times = 0;
    XMLParse::Instance()->getSwitch(switches);
    XMLParse::Instance()->getContinueLogin(logins);
    XMLParse::Instance()->getGameConfig(configs);
    XMLParse::Instance()->getPromotionspay(times);
}

void readLocalFile(const std::string& text) {
    fuzzing::writeFile(g_folder + "game_config.xml", text);
    g_pGameConfig->parseConfig();
    for (int point : {-1, 0, 150, 1 << 30}) g_pGameConfig->getLevel(point);
    g_pGameConfig->getGameID();
    g_pGameConfig->getGameConfigUrl();
}

void readTextTable(const std::string& text) {
    fuzzing::writeFile(g_folder + "tips.xml", text);
    LangUtil table;
    table.getStr("STR_ERROR_CODE:", "%d", 7);
    table.getStr("STR_PLACE_RECORD", "%s%d%f%S%x", "a", 2, 3.5, 4);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    g_folder = fuzzing::scratchFolder("config");
    engine::FileUtils::getInstance().setSearchPaths({g_folder});
    engine::FileUtils::getInstance().setWritablePath(g_folder);
    g_pGameConfig = new GameConfig();
    return 0;
}

// The first byte chooses the reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Input in(data, size);
    const uint8_t which = in.byte();
    const std::string text = in.rest();
    switch (which % 3) {
        case 0:
            readServerDocument(text);
            break;
        case 1:
            readLocalFile(text);
            break;
        default:
            readTextTable(text);
            break;
    }
    return 0;
}
