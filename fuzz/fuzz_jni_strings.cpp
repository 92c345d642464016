// Feeds arbitrary bytes to the bridge's string conversions, both ways, through a stand-in Java
// environment that keeps its strings as UTF-16 as a JVM does: as text the game hands to Java, and
// (read as UTF-16LE code units) as a Java string the activity hands to the game, through the
// executeCpp export as well.
//
// What must hold: what reaches Java is well-formed UTF-16 and what reaches the game is standard
// UTF-8 (never Java's "modified UTF-8": no two-byte NUL, no surrogate halves); valid text comes
// back unchanged, and only malformed pieces become U+FFFD. No Java string is left behind.

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Check.h"
#include "SilentLog.h"
#include "ember/JniHelper.h"
#include "ember/Log.h"

extern "C" JNIEXPORT void JNICALL Java_org_brevik_cpp_AppActivity_executeCpp(JNIEnv* env, jobject,
                                                                             jstring text);

namespace {

using fuzz::check;

constexpr char16_t REPLACEMENT = 0xFFFD;

// --- the stand-in Java environment -------------------------------------------------------------

struct JavaString {
    std::u16string units;
};

int liveStrings = 0;
bool pendingException = false;

JavaString* unwrap(jobject value) {
    return reinterpret_cast<JavaString*>(value);
}

jstring JNICALL newString(JNIEnv*, const jchar* units, jsize length) {
    check(length >= 0 && (units != nullptr || length == 0));
    ++liveStrings;
    auto* made = new JavaString{std::u16string(reinterpret_cast<const char16_t*>(units), length)};
    return reinterpret_cast<jstring>(made);
}

jsize JNICALL stringLength(JNIEnv*, jstring value) {
    return static_cast<jsize>(unwrap(value)->units.size());
}

// As a JVM does, a region outside the string raises StringIndexOutOfBoundsException.
void JNICALL stringRegion(JNIEnv*, jstring value, jsize start, jsize length, jchar* out) {
    const std::u16string& units = unwrap(value)->units;
    if (start < 0 || length < 0 || static_cast<std::size_t>(start) + length > units.size()) {
        pendingException = true;
        return;
    }
    units.copy(reinterpret_cast<char16_t*>(out), length, start);
}

jboolean JNICALL exceptionCheck(JNIEnv*) {
    return pendingException ? JNI_TRUE : JNI_FALSE;
}

void JNICALL exceptionClear(JNIEnv*) {
    pendingException = false;
}

void JNICALL deleteLocalRef(JNIEnv*, jobject value) {
    --liveStrings;
    delete unwrap(value);
}

JNIEnv* javaEnv() {
    static JNINativeInterface_ functions = [] {
        JNINativeInterface_ table{};
        table.NewString = newString;
        table.GetStringLength = stringLength;
        table.GetStringRegion = stringRegion;
        table.ExceptionCheck = exceptionCheck;
        table.ExceptionClear = exceptionClear;
        table.DeleteLocalRef = deleteLocalRef;
        return table;
    }();
    static JNIEnv env{&functions};
    return &env;
}

// --- what well-formed text is ------------------------------------------------------------------

bool isHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The units with every surrogate half that is not part of a pair replaced.
std::u16string wellFormed(const std::u16string& units) {
    std::u16string result = units;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (isHigh(result[i]) && i + 1 < result.size() && isLow(result[i + 1])) {
            ++i;
        } else if (isHigh(result[i]) || isLow(result[i])) {
            result[i] = REPLACEMENT;
        }
    }
    return result;
}

// Standard UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// --- the two ways ------------------------------------------------------------------------------

std::u16string toJava(const std::string& text) {
    jstring made = ember::JniHelper::toJString(text, javaEnv());
    check(made != nullptr);
    std::u16string units = unwrap(made)->units;
    ember::JniHelper::deleteLocalRef(made, javaEnv());
    return units;
}

std::string fromJava(const std::u16string& units) {
    jstring given =
        newString(javaEnv(), reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    const std::optional<std::string> text = ember::JniHelper::toString(given, javaEnv());
    deleteLocalRef(javaEnv(), given);
    check(text.has_value());
    return *text;
}

// The game's text through Java and back.
void checkGameText(const std::string& text) {
    const std::u16string units = toJava(text);
    check(wellFormed(units) == units);
    const std::string back = fromJava(units);
    check(isUtf8(back));
    if (isUtf8(text)) check(back == text);
}

// Java's text through the game and back, and through the export that logs it.
void checkJavaText(const std::u16string& units) {
    const std::string text = fromJava(units);
    check(isUtf8(text));
    check(toJava(text) == wellFormed(units));

    std::string logged;
    ember::setLogSink([&logged](const std::string& line) { logged = line; });
    jstring given =
        newString(javaEnv(), reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    Java_org_brevik_cpp_AppActivity_executeCpp(javaEnv(), nullptr, given);
    deleteLocalRef(javaEnv(), given);
    fuzz::silenceLog();
    check(logged == text.substr(0, text.find('\0')));  // a log line ends at a NUL
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkGameText(std::string(reinterpret_cast<const char*>(data), size));
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    checkJavaText(units);
    check(liveStrings == 0 && !pendingException);
    return 0;
}
