/*
 * Forwards bridge calls to static methods of ACTIVITY_CLASS through JniHelper and holds no state.
 * JNI finds a method by its name and signature together, so the signature passed in must describe
 * the same arguments as the overload used.
 */
#include "App/JniActivityBridge.h"

#include "ember/JniHelper.h"

using ember::JniHelper;

// The helper clears any exception that a failed lookup or the call itself raised.
void JniActivityBridge::call(const char* method, const char* signature) {
    JniHelper::callStaticVoidMethod(ACTIVITY_CLASS, method, signature);
}

void JniActivityBridge::call(const char* method, const char* signature, const std::string& text) {
    JniHelper::callStaticVoidMethod(ACTIVITY_CLASS, method, signature, text);
}

void JniActivityBridge::call(const char* method, const char* signature, int number) {
    JniHelper::callStaticVoidMethod(ACTIVITY_CLASS, method, signature, static_cast<jint>(number));
}

void JniActivityBridge::call(const char* method, const char* signature, const std::string& text, int first,
                             int second) {
    JniHelper::callStaticVoidMethod(ACTIVITY_CLASS, method, signature, text, static_cast<jint>(first),
                                    static_cast<jint>(second));
}

bool JniActivityBridge::ask(const char* method, const char* signature) {
    return JniHelper::callStaticBooleanMethod(ACTIVITY_CLASS, method, signature);
}
