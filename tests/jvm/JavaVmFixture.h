#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sumiro::jvm {

/// The process's one Java VM, created on first use with the full test activity on its class path;
/// the activity has loaded the game library, so its JNI_OnLoad ran and its exports are bound.
struct JavaVmState {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    /// org.brevik.cpp.AppActivity of the class path (a global reference).
    jclass activity = nullptr;
    /// Whether the library's calls went to the stand-in before the library was loaded.
    bool standInBeforeLoad = false;
};
const JavaVmState& javaVm();

/// Takes the calls an activity class recorded, oldest first, e.g. `push("text", 8, 1)`.
std::vector<std::string> takeCalls(jclass activity);
/// What the full activity answers to the two rewarded-video questions.
void setAnswers(bool loaded, bool finished);
/// Whether the class has a static method of that name and JNI signature.
bool hasStaticMethod(jclass type, const char* name, const char* signature);
/// The lean activity, which lacks most methods, loaded with the lean trampoline by a class loader
/// of their own.
jclass leanActivity();
/// Runs the code inside a Java frame of that class loader, where the library's class lookups
/// find the lean activity.
void runAsLeanActivity(const std::function<void()>& code);
/// A Java string (a local reference).
jstring javaString(const std::string& text);

/// A VM test: no Java exception may be left pending, and no calls from an earlier test linger.
class JavaVmTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    JNIEnv* env() const { return javaVm().env; }
    jclass activity() const { return javaVm().activity; }
};

/// A VM test with the game launched as the platform's entry does (the delegate, its attributes,
/// its launch), on the stand-in pack and a fresh writable folder; the title scene is the current
/// scene layer. Log lines are collected; a test fails when the game logged an assertion.
class GameVmTest : public JavaVmTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// How many collected log lines equal the text.
    int loggedExactly(const std::string& text) const;

    std::vector<std::string> logLines;
    std::filesystem::path writable;
};

}  // namespace sumiro::jvm
