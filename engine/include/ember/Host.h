#pragma once

#include "ember/Application.h"

namespace ember {

/// Runs the application as the platform would: creates exactly one delegate, calls the
/// attributes hook before any view exists, then the launch hook; drives frames and delivers
/// the lifecycle hooks between frames. Used by the console player and the test fixtures.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    /// Destroys the delegate and resets the stage.
    virtual ~Host();

    /// Creates the delegate T and launches it; false when launching fails or a delegate exists.
    template <class T>
    bool launch() {
        if (!canCreate()) return false;
        new T();  // registers itself as Application::getInstance(); the host owns it
        return start();
    }

    /// The delegate, or nullptr before launch.
    Application* getApplication() const { return app_; }
    /// Whether the launch hook reported success.
    bool isLaunched() const { return launched_; }

    void stepFrames(int count);
    void advance(double seconds);
    /// Calls the background hook (between frames).
    void enterBackground();
    /// Calls the foreground hook (between frames).
    void enterForeground();
    /// Destroys the delegate and resets the stage.
    void shutdown();

private:
    bool canCreate() const;
    bool start();

    Application* app_ = nullptr;
    bool launched_ = false;
};

}  // namespace ember
