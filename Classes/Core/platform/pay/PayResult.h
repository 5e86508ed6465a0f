#pragma once

#include <string>

// Event 304: a purchase the host completed.
struct PayResult {
    int goodsid = 0;
    int goodscount = 0;
    std::string goodsname;
    std::string passfield;
};
