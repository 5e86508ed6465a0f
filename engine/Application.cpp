/*
 * Keeps the most recently constructed shell in one global pointer and maps its launch result to an
 * exit code.
 */
#include "Application.h"

namespace engine {
namespace {

Application* g_instance = nullptr;

}  // namespace

Application* Application::getInstance() {
    return g_instance;
}

Application::Application() {
    g_instance = this;
}

Application::~Application() {
    // An older instance destroyed late must not clear a newer one's pointer.
    if (g_instance == this) g_instance = nullptr;
}

int Application::run() {
    return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace engine
