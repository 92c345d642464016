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
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// 8 bits each for red, green, blue and alpha, 24-bit depth, 8-bit stencil.
    void initGLContextAttrs() override;
};
