#include "SharedSoundMap.h"

std::map<int, std::string>& sharedSoundMap() {
    // A function-local value, so that it is ready for any static initialiser that asks.
    static std::map<int, std::string> sounds;
    return sounds;
}
