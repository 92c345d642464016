/*
 * Keeps the application instance, GL context attributes and language in file-level variables,
 * while the animation interval goes straight to the Stage. The static setters work without an
 * instance.
 */
#include "ember/Application.h"

#include "ember/Log.h"
#include "ember/Stage.h"

namespace ember {

namespace {
Application* g_instance = nullptr;
GLContextAttrs g_attrs;
LanguageType g_language = LanguageType::ENGLISH;
}  // namespace

Application::Application() {
    EMBER_ASSERT(g_instance == nullptr, "Application: a delegate already exists");
    g_instance = this;
}

Application::~Application() {
    // Clears the pointer only if it still names this object, so destroying another instance leaves
    // the registered one in place.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() {
    return g_instance;
}

void Application::setAnimationInterval(float interval) {
    Stage::getInstance()->setAnimationInterval(interval);
}

LanguageType Application::getCurrentLanguage() {
    return g_language;
}

void Application::setGLContextAttrs(GLContextAttrs attrs) {
    g_attrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return g_attrs;
}

void Application::setCurrentLanguage(LanguageType language) {
    g_language = language;
}

}  // namespace ember
