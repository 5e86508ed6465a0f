#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "EventLog.h"
#include "IWeb.h"

// Writes every IWeb call as one line, records in full, so a table of cases
// can say exactly which calls an answer must end in:
//   "modify <ret> <text>", "config <document>", "configfailed",
//   "recommond <0|1> <scene>:<id>,<id>;...", "active <n> <activity>;...",
//   "activefailed", "switch <ret> <fields>", "pic <ret> <user> <path>",
//   "webitem <ret> <fields>", "cheap <ret> <itemid>,<maxbuy>,<curbuy>".
class RecordingWeb : public IWeb, public EventLog {
public:
    void onModifyRet(int ret, std::string text) override {
        add("modify " + std::to_string(ret) + " " + text);
    }
    void onGameConfigFailed() override { add("configfailed"); }
    void onGameConfig(std::string document) override { add("config " + document); }
    void onRecommondServer(bool ok, std::vector<SenceServer> scenes) override {
        std::string line = std::string("recommond ") + (ok ? "1 " : "0 ");
        for (const SenceServer& s : scenes) {
            line += std::to_string(s.senceid) + ":" + ints(s.serverids) + ";";
        }
        add(line);
    }
    void onActiveConfigFailed() override { add("activefailed"); }
    void onActiveConfig(ActiveConfigList list) override {
        std::string line = "active " + std::to_string(list.size()) + " ";
        for (const ActiveConfigStr& a : list) {
            line += std::to_string(a.type) + "," + a.activename + "," +
                    std::to_string(a.activeid) + "," + std::to_string(a.activesubid) + "," +
                    a.activelink + "," + std::to_string(a.servertime) + "," +
                    std::to_string(a.starttime) + "," + std::to_string(a.endtime) + "," +
                    a.module + "," + std::to_string(a.version) + "," + a.url + ";";
        }
        add(line);
    }
    void onReqSwitchRet(int ret, Switch sw) override {
        add("switch " + std::to_string(ret) + " highPay=" + std::to_string(sw.highPay) +
            " scene=" + ints(sw.sceneSwitch) + " coin=" + ints(sw.coinlevel) +
            " single=" + std::to_string(sw.openSingle) + " sms=" + std::to_string(sw.smsConfirm) +
            " hd=" + std::to_string(sw.hdopen) + " paytype=" + sw.scenePaytype +
            " btn=" + sw.payBtnContent);
    }
    void onGetPicRet(int ret, int userId, std::string path) override {
        add("pic " + std::to_string(ret) + " " + std::to_string(userId) + " " + path);
    }
    void onReqWebItemInfoRet(int ret, WebItem item) override {
        char money[32];
        std::snprintf(money, sizeof money, "%.2f", item.money);
        add("webitem " + std::to_string(ret) + " id=" + std::to_string(item.itemId) +
            " coins=" + std::to_string(item.coins) + " name=" + item.name + " money=" + money +
            " desc=" + item.desc + " html=" + item.htmlMsg + " icon=" + item.icon +
            " extra=" + std::to_string(item.extra));
    }
    void onReqCheapGiftRet(int ret, CheapItem item) override {
        add("cheap " + std::to_string(ret) + " " + cheap(item));
    }

    static std::string cheap(const CheapItem& item) {
        return std::to_string(item.itemid) + "," + std::to_string(item.maxbuy) + "," +
               std::to_string(item.curbuy);
    }
    static std::string ints(const std::vector<int>& values) {
        std::string out;
        for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
        return out;
    }
};
