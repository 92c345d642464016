#pragma once

#include "App/ActivityBridge.h"

/// The real activity, class org.brevik.cpp.AppActivity, reached through ember's JNI helper. A
/// method the activity lacks makes a call do nothing and a question answer false; no Java
/// exception is left pending either way.
class JniActivityBridge : public ActivityBridge {
public:
    /// The activity's class in JNI form.
    static constexpr char ACTIVITY_CLASS[] = "org/brevik/cpp/AppActivity";

    void call(const char* method, const char* signature) override;
    void call(const char* method, const char* signature, const std::string& text) override;
    void call(const char* method, const char* signature, int number) override;
    void call(const char* method, const char* signature, const std::string& text, int first,
              int second) override;
    bool ask(const char* method, const char* signature) override;
};
