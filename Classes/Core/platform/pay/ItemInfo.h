#pragma once

#include <string>

// One goods record the bridge keeps per goods id: what the host is asked to
// sell. A default record (id -1, prices -1) stands for goods not configured.
struct ItemInfo {
    int goodsid = -1;
    float firstPrice = -1.0f;  // the bridge sets it to preprice when the record is stored
    float price = -1.0f;
    float preprice = -1.0f;  // the price before reduction
    std::string goodsname;
    std::string goodsdesc;
    std::string goodsfile;  // picture file
    int coin = -1;
    int goodtype = -1;
    int flag = -1;
    int extra = 0;
    int itemtype = 0;
    int goodsType = 0;  // the second goods type
};
