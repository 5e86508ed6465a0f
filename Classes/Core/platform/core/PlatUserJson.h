#pragma once

#include <json/value.h>

struct PlatUserInfo;

// Fills the fields that the host's login answer and the login web service's
// verify answer share, in their order. The two name the account and the
// nickname differently: accountKey fills accountName, nickKey fills nickName.
void readPlatUserAnswer(const Json::Value& answer, const char* accountKey, const char* nickKey,
                        PlatUserInfo& user);
