#include "GameLayer.h"

void GameLayer::playCurrGameOfChess() {}
