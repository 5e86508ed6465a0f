#pragma once

#include "ChessItem.h"

// A piece item of the board's 60 cells; it adds nothing to ChessItem.
class ChessEntity : public ChessItem {
public:
    static ChessEntity* create() {
        auto* entity = new ChessEntity();
        if (!entity->init()) {
            delete entity;
            return nullptr;
        }
        entity->autorelease();
        return entity;
    }

private:
    ChessEntity() = default;
};
