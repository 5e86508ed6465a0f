/*
 * Announces host calls on the output, then forwards each to the wrapped host with its arguments
 * unchanged.
 */
#include "DesktopPlatformHost.h"

#include "HostActions.h"
#include "HostOutput.h"

DesktopPlatformHost::DesktopPlatformHost(PlatformHost* host, HostOutput* output)
    : m_host(host), m_output(output) {}

void DesktopPlatformHost::login(bool flag) {
    m_output->line("host: login");
    m_host->login(flag);
}

void DesktopPlatformHost::logout(bool flag) {
    m_output->line("host: logout");
    m_host->logout(flag);
}

// Prints the same line as login, so the output does not tell the two apart.
void DesktopPlatformHost::autoLogin() {
    m_output->line("host: login");
    m_host->autoLogin();
}

void DesktopPlatformHost::pay(const std::string& json) {
    m_output->line("host: purchase " + json);
    m_host->pay(json);
}

std::string DesktopPlatformHost::action(int id, const std::string& text) {
    if (id == HostAction::Toast) m_output->line("toast: " + text);
    // The request is noted here and still forwarded below. The flag is never cleared; the frame
    // loop polls it and then stops.
    if (id == HostAction::ExitApp) {
        m_output->line("host: the game asks to end");
        m_exitRequested = true;
    }
    return m_host->action(id, text);
}
