/*
 * Bridges C++ strings and static Java calls over JNI. A call starts with getStaticMethodInfo(),
 * passes its strings through Arguments and ends with finishCall(), which clears an exception and
 * drops the class reference. Strings cross as UTF-16 and are converted here, because JNI's own UTF
 * calls use a modified UTF-8 that encodes NUL and code points above U+FFFF differently. The VM
 * pointer set by setJavaVM() is shared by all threads, while each JNIEnv belongs to one thread.
 */
#include "ember/JniHelper.h"

#include <set>
#include <tuple>

#include "ember/Log.h"

namespace ember {

namespace {

JavaVM* g_vm = nullptr;

constexpr char32_t REPLACEMENT = 0xFFFD;

// The code point starting at text[at], advancing at; malformed input gives U+FFFD for one byte.
char32_t decodeUtf8(const std::string& text, std::size_t& at) {
    // Only the lead byte is consumed here. An early return below therefore leaves the following
    // bytes to be decoded afresh, so an ASCII letter after a broken lead byte survives.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t point = 0;
    // The smallest code point that needs this many bytes; anything below it is an overlong form.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, point = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, point = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, point = lead & 0x07, minimum = 0x10000;
    } else {
        return REPLACEMENT;
    }
    // The sequence is cut off by the end of the text.
    if (at + length > text.size()) return REPLACEMENT;
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return REPLACEMENT;
        point = (point << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum of 0x80, and is refused as overlong. Encoded
    // surrogates are refused too, so the UTF-16 made from the result has only proper pairs.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return REPLACEMENT;
    at += length;
    return point;
}

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = decodeUtf8(text, at);
        if (point < 0x10000) {
            result.push_back(static_cast<char16_t>(point));
        } else {
            // U+1F600 less 0x10000 is 0xF600: the top ten bits, 0x3D, give D83D and the low ten,
            // 0x200, give DE00.
            result.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
    }
    return result;
}

// Writes one to four bytes, six payload bits in each continuation byte: U+20AC becomes E2 82 AC.
// The callers pass no surrogates.
void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

bool isHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Lone surrogates become U+FFFD.
std::string utf16ToUtf8(const std::u16string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (isHigh(unit) && at + 1 < text.size() && isLow(text[at + 1])) {
            // Joins a pair and steps over its second unit: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200, which is U+1F600.
            appendUtf8(result, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[++at]) - 0xDC00));
        } else {
            appendUtf8(result, isHigh(unit) || isLow(unit) ? REPLACEMENT : char32_t(unit));
        }
    }
    return result;
}

JNIEnv* envOr(JNIEnv* env) {
    return env ? env : JniHelper::getEnv();
}

// Logs a failed lookup only the first time, since callers may poll every frame.
void reportMissing(const char* what, const char* className, const char* methodName, const char* signature) {
    static std::set<std::tuple<std::string, std::string, std::string>> reported;
    // The key leaves out what was missing, so one class, method and signature is logged once
    // whether the class or the method failed.
    if (!reported.emplace(className, methodName, signature).second) return;
    log("JniHelper: %s %s.%s%s not found", what, className, methodName, signature);
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm;
}

JNIEnv* JniHelper::getEnv() {
    // Without a VM every helper that needs an environment gives up quietly with null or nullopt.
    if (!g_vm) return nullptr;
    void* env = nullptr;
    const jint status = g_vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    // A native thread unknown to the VM is attached on first use; later calls on it then succeed
    // through GetEnv.
    if (status == JNI_EDETACHED) {
#ifdef __ANDROID__
        // Android's jni.h declares the first parameter as JNIEnv**, the desktop one as void**.
        JNIEnv* attached = nullptr;
        if (g_vm->AttachCurrentThread(&attached, nullptr) == JNI_OK) return attached;
#else
        if (g_vm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
#endif
    }
    log("JniHelper: no JNI environment for this thread (status %d)", static_cast<int>(status));
    return nullptr;
}

std::optional<JniHelper::MethodInfo> JniHelper::getStaticMethodInfo(const char* className,
                                                                    const char* methodName,
                                                                    const char* signature) {
    JNIEnv* env = getEnv();
    if (!env || !className || !methodName || !signature) return std::nullopt;
    jclass classId = env->FindClass(className);
    // The exception check comes first so that it runs even when the class is null: a failed lookup
    // leaves an exception pending, and most JNI calls are not allowed until it is cleared.
    if (clearException(env, nullptr) || !classId) {
        reportMissing("class of", className, methodName, signature);
        return std::nullopt;
    }
    jmethodID methodId = env->GetStaticMethodID(classId, methodName, signature);
    if (clearException(env, nullptr) || !methodId) {
        // Released here because finishCall() is never reached without a MethodInfo.
        env->DeleteLocalRef(classId);
        reportMissing("static method", className, methodName, signature);
        return std::nullopt;
    }
    // The class reference now belongs to the caller, who gives it back through finishCall().
    return MethodInfo{env, classId, methodId};
}

std::optional<std::string> JniHelper::toString(jstring value, JNIEnv* env) {
    env = envOr(env);
    // A null Java string gives nullopt, which keeps it apart from an empty one.
    if (!env || !value) return std::nullopt;
    // The length counts UTF-16 units, not characters, so a surrogate pair takes two places.
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(value)), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t));
    env->GetStringRegion(value, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    if (clearException(env, "reading a Java string")) return std::nullopt;
    return utf16ToUtf8(units);
}

jstring JniHelper::toJString(const std::string& value, JNIEnv* env) {
    env = envOr(env);
    if (!env) return nullptr;
    const std::u16string units = utf8ToUtf16(value);
    jstring result =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearException(env, "making a Java string")) return nullptr;
    return result;
}

void JniHelper::deleteLocalRef(jobject ref, JNIEnv* env) {
    env = envOr(env);
    if (env && ref) env->DeleteLocalRef(ref);
}

// Tells whether an exception was pending. With a null context it is cleared without a log line, as
// the lookups do because they report the failure themselves.
bool JniHelper::clearException(JNIEnv* env, const char* context) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    if (context) log("JniHelper: a Java exception while %s was cleared", context);
    return true;
}

// Must run once after each call made with the method. On false the Java side threw, and the call's
// return value means nothing. The classId is dead afterwards.
bool JniHelper::finishCall(const MethodInfo& method, const char* methodName) {
    const bool threw = method.env->ExceptionCheck();
    if (threw) {
        method.env->ExceptionClear();
        log("JniHelper: %s threw; the exception was cleared", methodName);
    }
    method.env->DeleteLocalRef(method.classId);
    return !threw;
}

// The strings live as long as this object, so it has to outlast the Java call that uses them.
JniHelper::Arguments::~Arguments() {
    for (jobject ref : made_)
        env_->DeleteLocalRef(ref);
}

jstring JniHelper::Arguments::pass(const std::string& value) {
    jstring text = toJString(value, env_);
    // A failed conversion is passed on as null and leaves nothing to release.
    if (text) made_.push_back(text);
    return text;
}

}  // namespace ember
