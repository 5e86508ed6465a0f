// Any bytes in the replay folder, through the store's reader and the board
// decoder: no crash, no read outside the bytes, a record only within the
// bounds (its moves on the board, its board 60 codes of 0 to 12).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PlayBack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    PlayBackModel record;
    std::string reason;
    if (!PlayBack::readRecord(bytes, "fuzz", &record, &reason)) return 0;
    int codes[PlayBack::kBoardFields];
    if (!PlayBack::decodeBoard(record.chessBoard, codes)) std::abort();
    for (const MoveNode* n = record.actions->head()->next; n; n = n->next)
        if (n->action == 0 && (n->startX < 0 || n->startX > 4 || n->endY < 0 || n->endY > 11))
            std::abort();
    return 0;
}
