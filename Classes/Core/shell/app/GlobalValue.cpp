/*
 * Defines the shared g_lobby, constructed during static initialisation with an empty map.
 */
#include "GlobalValue.h"

GlobalValue g_lobby;

GlobalValue::GlobalValue() = default;

GlobalValue::~GlobalValue() = default;
