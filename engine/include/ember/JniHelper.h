#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace ember {

/// The bridge's access to Java. The library's JNI_OnLoad hands over the JavaVM; everything else
/// fails cleanly (nullptr, nullopt, false) while there is none, which is the desktop case.
/// Every call leaves no Java exception pending: one that is raised is cleared and logged.
/// Strings are converted between UTF-8 and Java's UTF-16 exactly (no "modified UTF-8"), so text
/// outside the basic plane and embedded NULs survive; invalid UTF-8 becomes U+FFFD.
class JniHelper {
public:
    /// What a static-method lookup gives. classId is a local reference: release it with
    /// deleteLocalRef once the call is made (the call helpers below do all of this).
    struct MethodInfo {
        JNIEnv* env = nullptr;
        jclass classId = nullptr;
        jmethodID methodId = nullptr;
    };

    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    /// The calling thread's environment, attaching the thread when needed; nullptr without a VM.
    static JNIEnv* getEnv();

    /// Finds a static method, e.g. ("org/brevik/cpp/AppActivity", "isJapan", "()Z"). A missing
    /// class or method clears the Java exception and logs once per class, method and signature.
    static std::optional<MethodInfo> getStaticMethodInfo(const char* className, const char* methodName,
                                                         const char* signature);

    /// Java string to UTF-8; nullopt for a null reference or without an environment.
    static std::optional<std::string> toString(jstring value, JNIEnv* env = nullptr);
    /// UTF-8 to a new local Java string; nullptr without an environment.
    static jstring toJString(const std::string& value, JNIEnv* env = nullptr);
    static void deleteLocalRef(jobject ref, JNIEnv* env = nullptr);
    /// Clears a pending exception; true when there was one. It is logged with the context, or
    /// silently dropped when the context is null (the caller reports the failure itself).
    static bool clearException(JNIEnv* env, const char* context);

    /// Look up, call and clean up in one go. std::string and const char* arguments travel as
    /// Java strings; other arguments must be JNI scalars or references. false / nullopt when the
    /// method is missing or threw.
    template <class... Args>
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Args&... args) {
        auto method = getStaticMethodInfo(className, methodName, signature);
        if (!method) return false;
        Arguments arguments(method->env);
        method->env->CallStaticVoidMethod(method->classId, method->methodId, arguments.pass(args)...);
        return finishCall(*method, methodName);
    }

    template <class... Args>
    static bool callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                        const Args&... args) {
        auto method = getStaticMethodInfo(className, methodName, signature);
        if (!method) return false;
        Arguments arguments(method->env);
        const jboolean result =
            method->env->CallStaticBooleanMethod(method->classId, method->methodId, arguments.pass(args)...);
        return finishCall(*method, methodName) && result == JNI_TRUE;
    }

    template <class... Args>
    static std::optional<std::string> callStaticStringMethod(const char* className, const char* methodName,
                                                             const char* signature, const Args&... args) {
        auto method = getStaticMethodInfo(className, methodName, signature);
        if (!method) return std::nullopt;
        Arguments arguments(method->env);
        auto result = static_cast<jstring>(
            method->env->CallStaticObjectMethod(method->classId, method->methodId, arguments.pass(args)...));
        if (!finishCall(*method, methodName)) return std::nullopt;
        std::optional<std::string> text = toString(result, method->env);
        deleteLocalRef(result, method->env);
        return text;
    }

private:
    /// Converts call arguments and deletes the Java strings made for them afterwards.
    class Arguments {
    public:
        explicit Arguments(JNIEnv* env) : env_(env) {}
        ~Arguments();
        Arguments(const Arguments&) = delete;
        Arguments& operator=(const Arguments&) = delete;

        jstring pass(const std::string& value);
        jstring pass(const char* value) { return pass(std::string(value ? value : "")); }
        template <class T>
        T pass(const T& value) {
            static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T>, "pass JNI scalars or references");
            return value;
        }

    private:
        JNIEnv* env_;
        std::vector<jobject> made_;
    };

    /// Clears any exception the call raised and releases the class; true when nothing was thrown.
    static bool finishCall(const MethodInfo& method, const char* methodName);
};

}  // namespace ember
