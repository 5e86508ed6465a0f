#pragma once

#include <string>

#include "Normal.pb.h"

// Serialised bodies the tests send as a server would.
inline std::string normalReturn(int code, const std::string& text) {
    tutorial::Ans_NormalReturn m;
    m.set_retcode(code);
    m.set_retmsg(text);
    return m.SerializeAsString();
}

inline std::string errorMes(int code, const std::string& text) {
    tutorial::ErrorMes m;
    m.set_errorcode(code);
    m.set_errormsg(text);
    return m.SerializeAsString();
}
