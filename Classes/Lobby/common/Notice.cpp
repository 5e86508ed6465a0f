/*
 * Turns a text key into a host toast, dropping it while either global is null.
 */
#include "Notice.h"

#include "BaseGamePlat.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "LangUtil.h"

void showNotice(const char* key) {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    if (!plat || !g_pLangUtil) return;
    plat->doAction(HostAction::Toast, g_pLangUtil->getStr(key));
}
