#pragma once

#include <string>
#include <vector>

#include "CustomWebBase.h"
#include "Ref.h"

// The feature-switch service. Ends in IWeb::onReqSwitchRet: 1 with the
// switches, or -1 with a fresh record. Keeps the body of its last answer that
// arrived whole, so single switches can be read by name later.
//
// Threads: main thread only.
class SwitchInfo : public engine::Ref, public CustomWebBase {
public:
    SwitchInfo() = default;

    void reqSwitchInfo(int gameId, std::string channel, int gameVersion, int apkVersion,
                       int userId);
    void onCallBack(engine::HttpClient* client, engine::HttpResponse* response);

    // The member of the kept answer as text; empty when it has none or the
    // answer is not JSON.
    std::string getSwitchByKey(std::string key);
    std::string getAllBackBuff() { return m_backBuffer; }

    // Appends the decimal value of every piece of the text between separators,
    // and of the piece after the last one: "" gives [0], "1|2|" gives [1, 2, 0].
    static void split(std::string text, std::string separator, std::vector<int>& out);

private:
    std::string m_backBuffer;
};
