#pragma once

#include <string>

class IGameManager;
namespace engine {
class Node;
class Text;
}  // namespace engine

// Small pieces every pop-up of the lobby uses.

// Each leaves a null widget alone (a layout without it).
void setShown(engine::Node* node, bool shown);
void setLabel(engine::Text* label, const std::string& text);
void setLabel(engine::Text* label, int value);
// The button click (sound 500) every button handler plays.
void playClickSound();

// The game manager, or null before the SDK exists.
IGameManager* gameManager();
