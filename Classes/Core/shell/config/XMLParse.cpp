/*
 * Keeps copies of four lists from the server's configuration document and hands them out on
 * request. Instance and the four getters first go through refresh, which compares the store and
 * its document serial with those of the last read and runs the four list readers again when either
 * differs. The readers fill the lists from field tables that pair an attribute name with a record
 * member.
 */
#include "XMLParse.h"

#include <libxml/tree.h>

#include "GameConfig.h"
#include "XmlRead.h"

using xmlread::Field;

namespace {

const std::vector<Field<_switch>> kSwitchFields = {
    {"switchid", &_switch::switchid},
    {"switchname", &_switch::switchname},
    {"status", &_switch::status},
};

const std::vector<Field<continueLogin>> kContinueLoginFields = {
    {"id", &continueLogin::id},
    {"des", &continueLogin::des},
    {"goodpic", &continueLogin::goodpic},
};

const std::vector<Field<_gameConfig>> kGameConfigFields = {
    {"id", &_gameConfig::id},
    {"des", &_gameConfig::des},
    {"timetotal", &_gameConfig::timetotal},
    {"timetips", &_gameConfig::timetips},
};

template <class Record>
void copyUnlessEmpty(const std::vector<Record>& from, std::vector<Record>& to) {
    if (!from.empty()) to = from;
}

}  // namespace

// A caller may keep the pointer: the getters refresh as well, so a later document is seen without
// another Instance call.
XMLParse* XMLParse::Instance() {
    static XMLParse instance;
    instance.refresh();
    return &instance;
}

void XMLParse::refresh() {
    GameConfig* config = g_pGameConfig;
    int serial = config ? config->getGameXmlSerial() : 0;
    // m_readSerial starts at -1 while a missing store counts as serial 0, so the first call gets
    // past this test even when both store pointers are null.
    if (config == m_readFrom && serial == m_readSerial) return;
    m_readFrom = config;
    m_readSerial = serial;

    // Set back before the read, because XMLParsePromotionspay leaves the value alone when the
    // document has no such child; the number of the previous document would otherwise stay.
    m_promotionsPayTimes = 3;
    // Without a store the node is null, which the list readers turn into empty lists.
    auto node = [config](const char* name) { return config ? config->getNode(name) : nullptr; };
    XMLParseSwitch(node("switch"), m_switches);
    XMLParsePromotionspay(node("promotionspay"), m_promotionsPayTimes);
    XMLParseContinueLogin(node("continuelogin"), m_continueLogins);
    XMLParseGameConfig(node("gameconfig"), m_gameConfigs);
}

void XMLParse::getSwitch(std::vector<_switch>& out) {
    refresh();
    copyUnlessEmpty(m_switches, out);
}

void XMLParse::getContinueLogin(std::vector<continueLogin>& out) {
    refresh();
    copyUnlessEmpty(m_continueLogins, out);
}

void XMLParse::getGameConfig(std::vector<_gameConfig>& out) {
    refresh();
    copyUnlessEmpty(m_gameConfigs, out);
}

void XMLParse::getPromotionspay(int& times) {
    refresh();
    times = m_promotionsPayTimes;
}

void XMLParse::XMLParseSwitch(_xmlNode* node, std::vector<_switch>& out) {
    out = xmlread::readAll(node, "switch", kSwitchFields);
}

void XMLParse::XMLParsePromotionspay(_xmlNode* node, int& times) {
    for (xmlNode* child : xmlread::children(node, "promotionspay"))
        times = xmlread::integer(child, "times");
}

void XMLParse::XMLParseContinueLogin(_xmlNode* node, std::vector<continueLogin>& out) {
    out = xmlread::readAll(node, "continuelogin", kContinueLoginFields);
}

void XMLParse::XMLParseGameConfig(_xmlNode* node, std::vector<_gameConfig>& out) {
    out = xmlread::readAll(node, "gameconfig", kGameConfigFields);
}
