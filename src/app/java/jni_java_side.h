#pragma once

#include "app/java/java_side.h"

#include <jni.h>

namespace kart {

/// The real Java side, reached through a Java VM.
///
/// A call whose class or method is missing, or that throws, is logged at debug priority. Whatever
/// happens, a call leaves no exception pending and no local reference behind.
class JniJavaSide : public JavaSide {
public:
    explicit JniJavaSide(JavaVM* vm) : vm_(vm) {}

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

private:
    /// Attaches the calling thread if need be, for good. Null when that fails.
    JNIEnv* environment(const char* logTag) const;

    JavaVM* vm_;
};

} // namespace kart

/// Pays the reward for a review. The Java side calls it, on a thread of its own, once the player
/// has accepted the prompt.
extern "C" JNIEXPORT void JNICALL Java_jp_pelo_android_nativecode_NativeCodeLauncher_nativeReviewYes(JNIEnv*,
                                                                                                     jclass);
