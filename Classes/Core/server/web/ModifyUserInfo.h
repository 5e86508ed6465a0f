#pragma once

#include <string>

#include "CustomWebBase.h"
#include "Ref.h"

// The profile-change service: nickname, gender and head picture, in a signed
// address that expires two minutes after it was made. Keeps the values of its
// last request and, when the service accepts the change, reports each value
// that was changed through IWeb::onModifyRet (0 nickname, 2 icon, 1 gender,
// 3 head address); a refusal is onModifyRet(-1, the service's text). A failed
// transfer reports nothing.
//
// The signing key is a deployment setting shared with the profile service:
// the settings-store text "profile_sign_key", or kDefaultProfileSignKey while
// none is stored. It never appears in a log line: the signature is masked.
//
// Threads: main thread only.
class ModifyUserInfo : public engine::Ref, public CustomWebBase {
public:
    ModifyUserInfo() = default;

    void reqModifyUserInfo(int userId, int gameId, std::string nick, std::string gender,
                           std::string icon);
    void onModifyBack(engine::HttpClient* client, engine::HttpResponse* response);

    // The built-in head picture's address for an icon number.
    static std::string headAddressOf(const std::string& icon);
    // The profile part of the address before encoding: compact JSON, members in
    // key order, a line feed at the end.
    static std::string profileJson(const std::string& nick, const std::string& gender,
                                   const std::string& icon);
    // Lower-case hexadecimal MD5 of "<userId>|<expire>|<signing key>".
    static std::string signature(int userId, long expire);

private:
    std::string m_nick;
    std::string m_gender;
    std::string m_icon;
    std::string m_headAddress;
};

// The settings key and the default of the profile-change signing key.
extern const char* const kProfileSignKeySetting;
extern const char* const kDefaultProfileSignKey;
