/*
 * Carries a `JavaCall` out through JNI: get the thread's environment, open a local frame, find the
 * class and the method, convert the arguments, invoke, close the frame. After each step that can
 * throw, `failed` looks for a pending exception, logs and clears it, and the call ends with an
 * empty result. The function at the end goes the other way: Java calls it to add coins to the
 * saved progress.
 */
#include "app/java/jni_java_side.h"

#include "engine/core/log.h"
#include "save/saved_progress.h"

#include <string_view>

#include <fmt/printf.h>

namespace kart {
namespace {

constexpr int reviewReward = 3000;

void logDebug(const char* tag, const std::string& message)
{
    engine::log(engine::LogPriority::Debug, tag, message);
}

/// Whether the last step threw. If so `message` is logged, and the exception is cleared: the VM allows
/// hardly any call while one is pending.
bool failed(JNIEnv& env, const JavaCall& call, const char* message, const char* subject)
{
    if (!env.ExceptionCheck())
        return false;
    env.ExceptionClear();
    // `message` needs one %s, which `subject` fills.
    logDebug(call.javaClass.logTag, fmt::sprintf(message, subject));
    return true;
}

// Fills the union member that belongs to the argument's type, and the signature must name the same
// type, since the VM reads the union by the signature. A string becomes a new local reference;
// making one can throw, which is why the caller checks after each argument.
struct ToJvalue {
    JNIEnv& env;

    jvalue operator()(bool flag) const { return {.z = static_cast<jboolean>(flag)}; }
    jvalue operator()(std::int32_t number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(const std::string& text) const { return {.l = env.NewStringUTF(text.c_str())}; }
};

// The end of the signature picks the JNI function: "()I" calls for an int, "()F" for a float, and
// whatever else is called as void. After an exception the returned number means nothing, so check
// with `failed` before using it.
std::optional<JavaValue> invoke(JNIEnv& env, jclass javaClass, jmethodID method, std::string_view signature,
                                const jvalue* arguments)
{
    if (signature.ends_with(")I"))
        return env.CallStaticIntMethodA(javaClass, method, arguments);
    if (signature.ends_with(")F"))
        return env.CallStaticFloatMethodA(javaClass, method, arguments);
    env.CallStaticVoidMethodA(javaClass, method, arguments);
    return std::nullopt;
}

std::optional<JavaValue> lookUpAndInvoke(JNIEnv& env, const JavaCall& call)
{
    jclass javaClass = env.FindClass(call.javaClass.path);
    if (failed(env, call, "Failed to find class of %s", call.javaClass.path))
        return std::nullopt;

    jmethodID method = env.GetStaticMethodID(javaClass, call.method, call.signature);
    if (failed(env, call, "Failed to find static method id of %s", call.method))
        return std::nullopt;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToJvalue{env}, argument));
        if (failed(env, call, "Failed to make an argument of %s", call.method))
            return std::nullopt;
    }

    std::optional<JavaValue> result = invoke(env, javaClass, method, call.signature, arguments.data());
    if (failed(env, call, "Failed to complete the call of %s", call.method))
        return std::nullopt;
    return result;
}

} // namespace

std::optional<JavaValue> JniJavaSide::callStatic(const JavaCall& call)
{
    JNIEnv* env = environment(call.javaClass.logTag);
    if (!env)
        return std::nullopt;

    // The frame takes the class and the strings with it, whichever way the call ends.
    env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 1);
    // When this fails no frame was opened, so this return must not pop one. The room asked for is
    // one reference per argument and one for the class: 3 for a call with two arguments.
    if (failed(*env, call, "Failed to make room for the call of %s", call.method))
        return std::nullopt;
    std::optional<JavaValue> result = lookUpAndInvoke(*env, call);
    // Passing null carries no reference out of the frame. None is needed, as a result is a plain
    // int or float.
    env->PopLocalFrame(nullptr);
    return result;
}

JNIEnv* JniJavaSide::environment(const char* logTag) const
{
    JNIEnv* env = nullptr;
    // On a thread that the VM doesn't know yet, this fails and leaves `env` null. That is logged
    // but isn't the end: attaching below can still fill `env`.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK)
        logDebug(logTag, "Failed to get the environment using GetEnv()");

#ifdef __ANDROID__
    // Android's jni.h declares this parameter as `JNIEnv**`, and the desktop JDK's as `void**`.
    JNIEnv** attached = &env;
#else
    void** attached = reinterpret_cast<void**>(&env);
#endif
    // On a thread that is already attached this changes nothing and gives the same environment, so
    // it needs no condition.
    if (vm_->AttachCurrentThread(attached, nullptr) < 0)
        logDebug(logTag, "Failed to get the environment using AttachCurrentThread()");
    return env;
}

} // namespace kart

void Java_jp_pelo_android_nativecode_NativeCodeLauncher_nativeReviewYes(JNIEnv*, jclass)
{
    kart::progress::addCoins(kart::reviewReward);
}
