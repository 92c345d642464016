// The library's entry points for the Java activity, org.brevik.cpp.AppActivity. The activity
// calls them on the engine's thread; they run game code at once.
#include <jni.h>

#include "App/ActivityEntry.h"
#include "ember/JniHelper.h"
#include "ember/Log.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    ember::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_brevik_cpp_AppActivity_provideIncentive(JNIEnv*, jobject) {
    ActivityEntry::provideIncentive();
}

JNIEXPORT void JNICALL Java_org_brevik_cpp_AppActivity_showFrameLayer(JNIEnv*, jobject) {
    ActivityEntry::showFrameLayer();
}

JNIEXPORT jboolean JNICALL Java_org_brevik_cpp_AppActivity_isJapan(JNIEnv*, jobject) {
    return ActivityEntry::isJapan() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_brevik_cpp_AppActivity_executeCpp(JNIEnv* env, jobject, jstring text) {
    const auto copied = ember::JniHelper::toString(text, env);
    if (!copied) {
        ember::log("executeCpp: no text (a null string), ignored");
        return;
    }
    ActivityEntry::executeCpp(*copied);
}

}  // extern "C"
