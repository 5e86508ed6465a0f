#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Layer;
}

// The kind of a screen change. Every change the client asks for is a replace.
enum SceneType : int {
    SCENE_RUN = 0,
    SCENE_REPLACE = 1,
    SCENE_PUSH = 2,
    SCENE_POP = 3,
};

// The transition of a screen change: 1 to 26; any other value (0 among them)
// means none. Any int is a valid value, as requests may carry other numbers.
enum SceneAction : int {
    SCENE_ACTION_NONE = 0,
    SCENE_ACTION_MOVE_IN_L = 1,
    SCENE_ACTION_MOVE_IN_R = 2,
    SCENE_ACTION_MOVE_IN_T = 3,
    SCENE_ACTION_MOVE_IN_B = 4,
    SCENE_ACTION_JUMP_ZOOM = 5,
    SCENE_ACTION_RADIAL_CCW = 6,
    SCENE_ACTION_RADIAL_CW = 7,
    SCENE_ACTION_WIPE_HORIZONTAL = 8,
    SCENE_ACTION_WIPE_VERTICAL = 9,
    SCENE_ACTION_WIPE_IN_OUT = 10,
    SCENE_ACTION_WIPE_OUT_IN = 11,
    SCENE_ACTION_CROSS_FADE = 12,
    SCENE_ACTION_FADE_TR = 13,
    SCENE_ACTION_FADE_BL = 14,
    SCENE_ACTION_FADE_UP = 15,
    SCENE_ACTION_FADE_DOWN = 16,
    SCENE_ACTION_TURN_OFF_TILES = 17,
    SCENE_ACTION_SPLIT_ROWS = 18,
    SCENE_ACTION_SPLIT_COLS = 19,
    SCENE_ACTION_FADE = 20,
    SCENE_ACTION_SHRINK_GROW = 21,
    SCENE_ACTION_ROTO_ZOOM = 22,
    SCENE_ACTION_SLIDE_IN_L = 23,
    SCENE_ACTION_SLIDE_IN_R = 24,
    SCENE_ACTION_SLIDE_IN_T = 25,
    SCENE_ACTION_SLIDE_IN_B = 26,
};

// One change request: the kind, the layer id (0 the lobby, 100 the game
// screen) and the transition.
struct SceneChange {
    SceneType type = SCENE_REPLACE;
    int layerId = 0;
    SceneAction action = SCENE_ACTION_NONE;
};

// A registered screen: the pictures it needs loaded first and the function
// that builds its layer (autoreleased), or null.
struct ScenePreload {
    std::vector<std::string> pictures;
    std::function<engine::Layer*()> create;
};
