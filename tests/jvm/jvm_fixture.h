#pragma once

#include "app/java/jni_java_side.h"
#include "engine/core/log.h"
#include "support/stage_fixture.h"

#include <string>

/// Sends the game's calls to the recording classes in a real Java VM. The VM checks every use of
/// JNI, and a test fails if it has anything to say, or if an exception is left pending.
class JvmFixture : public support::StageFixture {
protected:
    static JavaVM* vm();
    static JNIEnv& env();

    /// As "Class.method[arguments]".
    static std::string latestCall();
    /// Calls a method of the class Recorder that takes no arguments.
    std::optional<kart::JavaValue> askRecorder(const char* method, const char* signature = "()V");

    void TearDown() override;

    kart::JniJavaSide side{vm()};
    engine::LogCapture log;
};
