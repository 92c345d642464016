#pragma once

#include "ember/Application.h"

/// The application delegate: the one object through which the engine tells the game that it
/// starts, that launching has finished, and that it goes to the background or comes back.
class GameApp : private ember::Application {
public:
    GameApp();
    ~GameApp() override;

private:
    /// Creates or reuses the view, sets the design size, frame interval and search paths, and
    /// runs the title scene.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop, cancels the notification, saves the tables and, until the game is
    /// cleared, schedules a notification with the current hint's text. Music plays on.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop and cancels the notification; back on the game scene with the menu
    /// closed, raises the advertising manager's return latch for 10 s unless it is up.
    void applicationWillEnterForeground() override;
    /// 8 bits each for red, green, blue and alpha, 24-bit depth, 8-bit stencil.
    void initGLContextAttrs() override;
};
