#pragma once

#include <map>
#include <string>

// The game's sound ids and their files, as the sound table hands them to the
// global client state: kept here, below the shell, so that the sound table can
// fill it and GlobalValue (which lives above the server link) can read it.
//
// Main thread only, like the rest of the global client state.
std::map<int, std::string>& sharedSoundMap();
