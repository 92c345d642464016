/*
 * Owns the application delegate from launch to shutdown and passes frame steps on to the Stage.
 */
#include "ember/Host.h"

#include "ember/Log.h"
#include "ember/Stage.h"

namespace ember {

Host::~Host() {
    shutdown();
}

bool Host::canCreate() const {
    return EMBER_ASSERT(app_ == nullptr && Application::getInstance() == nullptr,
                        "Host: an application delegate already exists");
}

bool Host::start() {
    // Picks up the instance registered by now; from here on shutdown() is what deletes it.
    app_ = Application::getInstance();
    if (!EMBER_ASSERT(app_ != nullptr, "Host: the delegate did not register")) return false;
    app_->initGLContextAttrs();
    launched_ = app_->applicationDidFinishLaunching();
    return launched_;
}

void Host::stepFrames(int count) {
    Stage::getInstance()->stepFrames(count);
}

void Host::advance(double seconds) {
    Stage::getInstance()->advance(seconds);
}

void Host::enterBackground() {
    if (app_) app_->applicationDidEnterBackground();
}

void Host::enterForeground() {
    if (app_) app_->applicationWillEnterForeground();
}

void Host::shutdown() {
    // A repeated call does nothing, as when the destructor follows an explicit shutdown.
    if (!app_) return;
    delete app_;
    app_ = nullptr;
    launched_ = false;
    // Comes after the delete, so that the delegate's destructor still finds the Stage as it was.
    Stage::getInstance()->reset();
}

}  // namespace ember
