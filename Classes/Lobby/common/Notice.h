#pragma once

// A short notice to the player: the text of a text-table key, shown by the
// host (action 4) through g_lobby's bridge. Nothing happens before the bridge
// or the text table exists.
//
// Threads: main thread only.
void showNotice(const char* key);
