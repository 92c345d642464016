#pragma once

namespace ember {

/// Graphics-context attributes: recorded only.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

/// Device languages the game asks about.
enum class LanguageType { ENGLISH, CHINESE, JAPANESE, OTHER };

/// The application delegate base. The host creates exactly one, calls initGLContextAttrs()
/// before any view exists, then applicationDidFinishLaunching().
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// The live delegate, or nullptr.
    static Application* getInstance();

    /// Launching has finished; returns success.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The application went to the background.
    virtual void applicationDidEnterBackground() {}
    /// The application comes back.
    virtual void applicationWillEnterForeground() {}
    /// Sets the graphics-context attributes; runs before any view exists.
    virtual void initGLContextAttrs() {}

    /// The frame interval (forwards to the stage).
    virtual void setAnimationInterval(float interval);
    /// The device language (ENGLISH unless a test sets another).
    virtual LanguageType getCurrentLanguage();

    static void setGLContextAttrs(GLContextAttrs attrs);
    static GLContextAttrs getGLContextAttrs();
    /// Test seam for the device language.
    static void setCurrentLanguage(LanguageType language);
};

}  // namespace ember
