#include "ChessSideColors.h"

ChessSideColors& chessSideColors() {
    // A function-local value, so that it is ready for any static initialiser that asks.
    static ChessSideColors colors;
    return colors;
}
