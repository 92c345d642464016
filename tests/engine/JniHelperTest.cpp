/*
 * Checks the helper that calls Java from C++, first with no virtual machine at all and then
 * against a real one embedded in the test process. The machine is found on disk and loaded at run
 * time, and the tests that need it are skipped when there is none. It is started on first use and
 * shared from then on, while setup and teardown only tell the helper whether to use it. A failed
 * lookup or a throwing call must come back as false with no exception left pending in the JNI
 * environment.
 */
#include "ember/JniHelper.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "EngineIoFixture.h"
#include "LogLines.h"

namespace {
// Set only once a machine has really started, so a process that found none still gets its leak
// scan at exit.
bool g_vmStarted = false;
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer by a macro and Clang by __has_feature, so both are asked.
#define EMBER_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EMBER_TEST_ASAN 1
#endif
#endif
#ifdef EMBER_TEST_ASAN
// LeakSanitizer's scan at exit cannot stop the JVM's threads and crashes; a test process that
// started a JVM skips it (the others keep it).
extern "C" int __lsan_is_turned_off() {
    return g_vmStarted ? 1 : 0;
}
#endif

namespace ember {
namespace {

// libjvm of the JDK that CMake found, else of JAVA_HOME, else of the usual Debian places.
std::string findLibJvm() {
    // The order is the preference: the first candidate that exists is used, and later ones are not
    // tried even if it then fails to load.
    std::vector<std::string> candidates;
#ifdef SUMIRO_LIBJVM
    candidates.push_back(SUMIRO_LIBJVM);
#endif
    if (const char* home = std::getenv("JAVA_HOME"))
        candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
    candidates.push_back("/usr/lib/jvm/default-java/lib/server/libjvm.so");
    candidates.push_back("/usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so");
    for (const std::string& candidate : candidates) {
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return {};
}

// One embedded VM for the whole process (a JVM cannot be created twice); nullptr when no JDK.
JavaVM* embeddedVm() {
    // The initialiser of a static local runs once, even with several threads, so a failure is
    // remembered too: after one nullptr no new start is tried.
    static JavaVM* vm = []() -> JavaVM* {
        const std::string library = findLibJvm();
        void* handle = library.empty() ? nullptr : dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!handle) return nullptr;
        using Create = jint (*)(JavaVM**, void**, void*);
        // The entry point is looked up by name in the loaded library, so the test program itself
        // need not be linked against libjvm.
        auto create = reinterpret_cast<Create>(dlsym(handle, "JNI_CreateJavaVM"));
        if (!create) return nullptr;
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-Xmx64m"), nullptr},
                                  {const_cast<char*>("-XX:+UseSerialGC"), nullptr}};
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = static_cast<jint>(std::size(options));
        arguments.options = options;
        // An option the machine does not know makes the start fail instead of being passed over.
        arguments.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        // Creating the machine also attaches the calling thread to it, so the main test thread has
        // an environment from here on.
        if (create(&created, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;
        g_vmStarted = true;
        return created;
    }();
    return vm;
}

TEST(JniHelperTest, WithoutAVmEverythingFailsQuietly) {
    // Takes away any machine set before, so the result does not depend on which tests ran earlier.
    JniHelper::setJavaVM(nullptr);
    sumiro::test::LogLines log;
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo("org/brevik/cpp/AppActivity", "isJapan", "()Z"));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod("org/brevik/cpp/AppActivity", "isJapan", "()Z"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("org/brevik/cpp/AppActivity", "jumpUrl",
                                                 "(Ljava/lang/String;)V",
                                                 std::string("https://example.org")));
    EXPECT_EQ(JniHelper::toJString("text"), nullptr);
    EXPECT_EQ(JniHelper::toString(nullptr), std::nullopt);
    JniHelper::deleteLocalRef(nullptr);
    EXPECT_TRUE(log.lines().empty());  // the desktop has no VM; polling must not flood the log
}

class JniHelperVmTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here keeps the test body from running, so env_ is not used while null.
        if (!embeddedVm()) GTEST_SKIP() << "no JDK with libjvm found";
        JniHelper::setJavaVM(embeddedVm());
        env_ = JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
    }
    void TearDown() override { JniHelper::setJavaVM(nullptr); }

    JNIEnv* env_ = nullptr;
};

TEST_F(JniHelperVmTest, CallsStaticMethodsWithConvertedArguments) {
    EXPECT_EQ(
        JniHelper::callStaticStringMethod("java/lang/String", "valueOf", "(I)Ljava/lang/String;", jint(42)),
        "42");
    // Java's parseBoolean ignores case, so "TRUE" gives true. This call passes a std::string and
    // the next one a plain literal; both must arrive as a Java string.
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod("java/lang/Boolean", "parseBoolean",
                                                   "(Ljava/lang/String;)Z", std::string("TRUE")));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod("java/lang/Boolean", "parseBoolean",
                                                    "(Ljava/lang/String;)Z", "no"));
    EXPECT_TRUE(JniHelper::callStaticVoidMethod("java/lang/Thread", "yield", "()V"));
    EXPECT_FALSE(env_->ExceptionCheck());
}

TEST_F(JniHelperVmTest, FailedLookupsAndThrowingCallsLeaveNoPendingException) {
    sumiro::test::LogLines log;
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
    };
    const Case missing[] = {
        {"org/brevik/cpp/AppActivity", "isJapan", "()Z"},  // no such class
        {"java/lang/Thread", "noSuchMethod", "()V"},       // no such method
        {"java/lang/Thread", "yield", "(I)V"},             // wrong signature
    };
    for (const Case& c : missing) {
        SCOPED_TRACE(c.method);
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(c.className, c.method, c.signature));
        // Asked a second time on purpose: the answer stays false, but the log must still hold a
        // single line for this method.
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(c.className, c.method, c.signature));
        EXPECT_FALSE(env_->ExceptionCheck());
        EXPECT_EQ(log.count({c.className, c.method, "not found"}), 1u);  // once, however often asked
    }
    // Thread.sleep(-1) throws IllegalArgumentException.
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("java/lang/Thread", "sleep", "(J)V", jlong(-1)));
    // The exception must be cleared by the helper itself, since most JNI calls are not allowed
    // while one is pending.
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(log.count({"sleep", "cleared"}), 1u);
}

TEST_F(JniHelperVmTest, StringsRoundTripAsUtf16) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
        std::string back;  // what comes back to C++
    };
    // The emoji shows the pair arithmetic: U+1F600 less 0x10000 is 0xF600, whose upper ten bits
    // give 0xD83D and lower ten 0xDE00. Bad input is not refused; it becomes U+FFFD, here one for
    // each bad byte, so those cases come back different from what went in.
    const Case cases[] = {
        {"", u"", ""},
        {"ok", u"ok", "ok"},
        {"暂无广告。", u"暂无广告。", "暂无广告。"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},  // outside the basic plane
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"x\xFFy", u"x\xFFFDy", "x\xEF\xBF\xBDy"},                  // invalid UTF-8
        {"\xC0\x80", u"\xFFFD\xFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong NUL
        {"\xE6\x9A", u"\xFFFD\xFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back);
        jstring java = JniHelper::toJString(c.utf8);
        ASSERT_NE(java, nullptr);
        // GetStringLength counts UTF-16 units, so a character outside the basic plane takes two
        // places. Reading the units directly checks toJString() apart from toString().
        std::u16string units(static_cast<std::size_t>(env_->GetStringLength(java)), u'\0');
        env_->GetStringRegion(java, 0, static_cast<jsize>(units.size()),
                              reinterpret_cast<jchar*>(units.data()));
        EXPECT_EQ(units, c.utf16);
        EXPECT_EQ(JniHelper::toString(java), c.back);
        JniHelper::deleteLocalRef(java);
    }
    // The first half of a surrogate pair with no second half. It is built by JNI directly, as
    // UTF-8 input cannot yield it through toJString(), and it comes back as one U+FFFD.
    const jchar lone[] = {'a', 0xD800};
    jstring broken = env_->NewString(lone, 2);
    EXPECT_EQ(JniHelper::toString(broken), "a\xEF\xBF\xBD");
    JniHelper::deleteLocalRef(broken);
    EXPECT_EQ(JniHelper::toString(nullptr), std::nullopt);
}

TEST_F(JniHelperVmTest, AnotherThreadIsAttachedOnFirstUse) {
    bool attached = false;
    bool called = false;
    std::thread worker([&] {
        // The new thread starts with no environment of its own; getEnv() has to attach it before
        // the call below can work.
        attached = JniHelper::getEnv() != nullptr;
        called = JniHelper::callStaticVoidMethod("java/lang/Thread", "yield", "()V");
        // JNI requires an attached native thread to detach before it ends. The results are checked
        // after the join, on the main thread.
        embeddedVm()->DetachCurrentThread();
    });
    worker.join();
    EXPECT_TRUE(attached);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace ember
