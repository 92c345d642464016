/*
 * Starts a Java VM inside the test process, loads the game library through a Java test activity
 * and gives the tests helpers to talk to both. The helpers reach the VM through javaVm(), which
 * creates it on first use, so no set-up call is needed. They use the JNIEnv of the thread that
 * created the VM and must be called on that thread. Lean classes come from a separate class
 * loader, and code sees them when it runs below a native method of the trampoline. GameVmTest
 * launches the game on top of this and deletes it after the test.
 */
#include "JavaVmFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "App/GameApp.h"
#include "App/NativeLauncher.h"
#include "App/ProcessState.h"
#include "App/StandInActivity.h"
#include "Manager/SceneManager.h"
#include "ember/Application.h"
#include "ember/FileUtils.h"
#include "ember/JniHelper.h"
#include "ember/Log.h"

namespace sumiro::jvm {

namespace {

const std::string CLASSES = SUMIRO_JVM_CLASSES;

// Ends the run at once: nothing here can work without the VM and the test activity.
void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "test_jvm: %s\n", what);
    std::abort();
}

void requireNoException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    // Prints the Java stack trace, which would be lost once the process aborts.
    env->ExceptionDescribe();
    require(false, what);
}

JavaVmState createVm() {
    JavaVmState state;
    // The VM options hold bare pointers, so this string has to live until JNI_CreateJavaVM has
    // returned.
    std::string classPath = "-Djava.class.path=" + CLASSES + "/full";
    // -Xcheck:jni turns a JNI call made with an exception pending into a fatal error.
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-Xmx64m"), nullptr},
                              {const_cast<char*>("-XX:+UseSerialGC"), nullptr}};
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(std::size(options));
    arguments.options = options;
    // An option the VM doesn't know makes its creation fail instead of being skipped in silence.
    arguments.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    require(JNI_CreateJavaVM(&state.vm, &env, &arguments) == JNI_OK, "JNI_CreateJavaVM failed");
    state.env = static_cast<JNIEnv*>(env);

    jclass local = state.env->FindClass("org/brevik/cpp/AppActivity");
    requireNoException(state.env, "the full test activity is not on the class path");
    // The class is needed for the whole run, hence a global reference. The local one is deleted by
    // hand, since this thread is not inside a native method whose return would free it.
    state.activity = static_cast<jclass>(state.env->NewGlobalRef(local));
    state.env->DeleteLocalRef(local);

    // Has to be read before the library is loaded below, because loading may change which activity
    // the launcher gives.
    state.standInBeforeLoad = &NativeLauncher::activity() == &StandInActivity::getInstance();
    // The load goes through a Java method of the activity to tie the library to that class's
    // loader; the VM looks for native methods only in libraries of the loader that defined the
    // class.
    jmethodID load = state.env->GetStaticMethodID(state.activity, "loadLibrary", "(Ljava/lang/String;)V");
    jstring path = state.env->NewStringUTF(SUMIRO_GAME_LIBRARY);
    state.env->CallStaticVoidMethod(state.activity, load, path);
    requireNoException(state.env, "the activity could not load the game library");
    state.env->DeleteLocalRef(path);
    return state;
}

// Code for the lean trampoline to run; set only while runAsLeanActivity runs.
const std::function<void()>* g_leanCode = nullptr;

// The native method of the trampoline. FindClass uses the loader of the calling Java frame, so
// lookups made from here on find the lean classes.
void JNICALL enterLean(JNIEnv*, jclass) {
    if (g_leanCode) (*g_leanCode)();
}

// A class of the lean folder, loaded by a class loader of its own (a global reference).
jclass loadIsolated(const char* name) {
    JNIEnv* env = javaVm().env;
    jclass isolated = env->FindClass("org/brevik/cpp/test/Isolated");
    jmethodID load =
        env->GetStaticMethodID(isolated, "load", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
    jstring folder = javaString(CLASSES + "/lean");
    jstring className = javaString(name);
    jobject local = env->CallStaticObjectMethod(isolated, load, folder, className);
    requireNoException(env, "cannot load a lean class");
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    for (jobject ref : {local, static_cast<jobject>(folder), static_cast<jobject>(className),
                        static_cast<jobject>(isolated)}) {
        env->DeleteLocalRef(ref);
    }
    return global;
}

// Loads and binds the class once and then returns the same global reference. The binding must be
// explicit, because enterLean has internal linkage and the VM can't find it by name.
jclass trampoline() {
    static jclass type = [] {
        jclass found = loadIsolated("org.brevik.cpp.Trampoline");
        const JNINativeMethod enter{const_cast<char*>("enter"), const_cast<char*>("()V"),
                                    reinterpret_cast<void*>(&enterLean)};
        require(javaVm().env->RegisterNatives(found, &enter, 1) == JNI_OK, "cannot bind the trampoline");
        return found;
    }();
    return type;
}

}  // namespace

const JavaVmState& javaVm() {
    // The static makes createVm run once, at the first call. The VM is not shut down again, so its
    // references stay valid until the process ends.
    static const JavaVmState state = createVm();
    return state;
}

std::vector<std::string> takeCalls(jclass activity) {
    JNIEnv* env = javaVm().env;
    jmethodID take = env->GetStaticMethodID(activity, "takeCalls", "()[Ljava/lang/String;");
    auto calls = static_cast<jobjectArray>(env->CallStaticObjectMethod(activity, take));
    requireNoException(env, "takeCalls failed");
    std::vector<std::string> lines;
    // Each element comes as a new local reference, freed within the loop so that a long list can't
    // pile them up.
    for (jsize i = 0; i < env->GetArrayLength(calls); ++i) {
        auto line = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
        // Where no text comes back, the entry shows as <null> instead of being left out, so the
        // count and order of the calls stay right.
        lines.push_back(ember::JniHelper::toString(line, env).value_or("<null>"));
        env->DeleteLocalRef(line);
    }
    env->DeleteLocalRef(calls);
    return lines;
}

void setAnswers(bool loaded, bool finished) {
    JNIEnv* env = javaVm().env;
    jmethodID set = env->GetStaticMethodID(javaVm().activity, "setAnswers", "(ZZ)V");
    env->CallStaticVoidMethod(javaVm().activity, set, jboolean(loaded), jboolean(finished));
    requireNoException(env, "setAnswers failed");
}

bool hasStaticMethod(jclass type, const char* name, const char* signature) {
    JNIEnv* env = javaVm().env;
    const bool found = env->GetStaticMethodID(type, name, signature) != nullptr;
    // A missing method gives a null id and also raises NoSuchMethodError, which must be cleared
    // before the next JNI call.
    env->ExceptionClear();
    return found;
}

// Gets the class from the trampoline, so both are sure to share one class loader;
// runAsLeanActivity depends on that.
jclass leanActivity() {
    static jclass type = [] {
        JNIEnv* env = javaVm().env;
        jobject local = env->CallStaticObjectMethod(
            trampoline(), env->GetStaticMethodID(trampoline(), "activity", "()Ljava/lang/Class;"));
        requireNoException(env, "the lean trampoline has no activity");
        auto global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return global;
    }();
    return type;
}

// Keeps only the address of the code, which is enough because the whole way through Java and back
// is over before this returns. The code must not let a C++ exception escape, as it can't pass
// through the Java frames in between.
void runAsLeanActivity(const std::function<void()>& code) {
    JNIEnv* env = javaVm().env;
    jmethodID run = env->GetStaticMethodID(trampoline(), "run", "()V");
    g_leanCode = &code;
    env->CallStaticVoidMethod(trampoline(), run);
    g_leanCode = nullptr;
    requireNoException(env, "the lean trampoline threw");
}

jstring javaString(const std::string& text) {
    return ember::JniHelper::toJString(text, javaVm().env);
}

void JavaVmTest::SetUp() {
    ASSERT_NE(javaVm().vm, nullptr);
    takeCalls(activity());
    // Both answers start as false, so a test that needs another answer has to set it.
    setAnswers(false, false);
}

void JavaVmTest::TearDown() {
    EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending";
}

void GameVmTest::SetUp() {
    JavaVmTest::SetUp();
    static int serial = 0;
    // The process id and the serial number keep tests and parallel runs apart. The folder is
    // removed first, since an earlier process may have had the same id.
    writable = std::filesystem::temp_directory_path() /
               ("sumiro-jvm-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(writable);
    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(std::filesystem::path(SUMIRO_RES_DIR).parent_path().string());
    files->resetSearchPaths();
    files->setWritablePath(writable.string());
    ProcessState::reset();
    // Set before the launch, so that assertions logged while the title scene is being built are
    // caught as well.
    ember::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    // The pointer is not kept: Application::getInstance gives the object back, and TearDown
    // deletes it through that.
    new GameApp();  // registers itself as the delegate
    auto* application = ember::Application::getInstance();
    ASSERT_NE(application, nullptr);
    application->initGLContextAttrs();
    ASSERT_TRUE(application->applicationDidFinishLaunching());
    ASSERT_NE(SceneManager::getInstance()->currentScene, nullptr);
    takeCalls(activity());  // whatever the title scene asked for
}

void GameVmTest::TearDown() {
    // The application goes first, while the state and the folder it used still exist. Whatever it
    // logs on its way out is still checked below.
    delete ember::Application::getInstance();
    ProcessState::reset();
    // No game test here expects an assertion: one that fires hides a fault.
    for (const std::string& line : logLines)
        EXPECT_FALSE(line.starts_with("Assert failed")) << "the game logged an assertion: " << line;
    // A folder that can't be removed doesn't fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
    // Comes last, so that a Java exception left behind by the game's shutdown is noticed too.
    JavaVmTest::TearDown();
}

int GameVmTest::loggedExactly(const std::string& text) const {
    return static_cast<int>(std::count(logLines.begin(), logLines.end(), text));
}

}  // namespace sumiro::jvm
