#pragma once

#include <string>

/// Where NativeLauncher's calls end up: the Java activity through JNI, or the stand-in activity
/// when no Java VM runs. Every call names one static method of the activity and its JNI signature.
class ActivityBridge {
public:
    virtual ~ActivityBridge();

    /// A void method without arguments.
    virtual void call(const char* method, const char* signature) = 0;
    /// A void method taking one string.
    virtual void call(const char* method, const char* signature, const std::string& text) = 0;
    /// A void method taking one int.
    virtual void call(const char* method, const char* signature, int number) = 0;
    /// A void method taking a string and two ints.
    virtual void call(const char* method, const char* signature, const std::string& text, int first,
                      int second) = 0;
    /// A boolean method without arguments; false when the activity lacks it or it throws.
    virtual bool ask(const char* method, const char* signature) = 0;
};
