#pragma once

#include <string>

#include "Geometry.h"

// The texts every source file of the client shares: resource folders,
// settings-store keys and a few words. They are namespace-scope constants, so
// each file that includes this header has its own copy, built by that file's
// static initialiser in the order below.

const std::string PAY_TYPE_ALI = "ali_pay";
const std::string STR_CONTOUR_MARK = "\u222E";
const std::string RES_COMMON_NUMBER = "common/number/";
const std::string RES_HALL_LOGIN = "Hall/login/images/";
// The notice banner, the activity pictures' fallback and the game screen's list cells.
const std::string RES_HALL_COMMON = "Hall/common/";
const std::string RES_HALL_TABLE = "Hall/table/images/";
const std::string RES_HALL_HEAD = "Hall/common/head/";
const std::string RES_HALL_OPTION = "Hall/option/";
const std::string RES_HALL_SELFINFO = "Hall/selfinfo/";
const std::string RES_HALL_RANKLIST = "Hall/ranklist/";
const std::string RES_HALL_TABLE_SCENE = "Hall/table/table_scene/";
const std::string RES_HALL_SHOP = "Hall/shop/images/";
// The activity pictures' folder inside the game's resource folder.
const std::string PATH_ACTIVE = "active/";
const std::string RES_HALL_ACTIVITY = "Hall/activity/";
const std::string RES_GAME_EFFECT = "game/effect/";
// The room last entered (int).
const std::string KEY_GAME_SCENE_ID = "game_scene_id";
// The music and effects volumes (float).
const std::string KEY_BACKMUSIC_VOL = "game_backmusic_vol";
const std::string KEY_SILDER_VOL = "game_silder_vol";
// The saved placements.
const std::string KEY_USER_PLACEMENT_STRUCT = "user_placement_struct";
const std::string KEY_USER_PLACEMENT_NAME = "user_placement_name";
const std::string KEY_USER_PLACEMENT_CHESS = "user_placement_chess_%d";

const engine::Point POINT_ZERO = engine::Point::ZERO;
const engine::Size SIZE_ZERO = engine::Size::ZERO;
const engine::Rect RECT_ZERO = engine::Rect::ZERO;
const engine::Margin MARGIN_ZERO = engine::Margin();
