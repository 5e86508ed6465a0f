#pragma once

// The piece colours of the two sides (1 blue, 2 red), the part of the global client state
// that the rules read. It lives in a library of its own so that the rules need nothing of
// the shell; GlobalValue's colour accessors read and write this one value.
//
// Main thread only, like the rest of the global client state.
struct ChessSideColors {
    // Before any game the local side plays red.
    int mine = 2;
    int other = 1;
};

ChessSideColors& chessSideColors();
