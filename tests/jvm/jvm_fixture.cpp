/*
 * Runs one Java VM for the whole test program and reads back what the recording classes have
 * received. startVm() turns on JNI checking and directs what the VM prints to collectComplaint(),
 * which gathers it in vmComplaints. vm() starts the VM at its first use and the other methods go
 * through it; TearDown() then judges the gathered text and empties it for the next test.
 */
#include "jvm/jvm_fixture.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <utility>

// The VM never ends, and hides its pointers from the leak checker.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm\nleak:libjava\nleak:libjimage\nleak:libzip\n";
}

namespace {

constexpr const char* recorderPath = "jp/pelo/android/nativecode/Recorder";

std::string vmComplaints;

// Stands in for vfprintf inside the VM and, like it, returns the full length of the text, even
// where the buffer has cut the message to 1023 characters.
jint JNICALL collectComplaint(std::FILE*, const char* format, std::va_list arguments)
{
    std::array<char, 1024> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    vmComplaints += text.data();
    return length;
}

JavaVM* startVm()
{
    // The options hold pointers to writable characters, so these strings have to last until the VM
    // has been created. The option named vfprintf carries the function to call in its second
    // field.
    std::string check = "-Xcheck:jni";
    std::string classPath = "-Djava.class.path=" RECORDING_JAVA_SIDE_JAR;
    std::string printHook = "vfprintf";
    std::array options{JavaVMOption{check.data(), nullptr}, JavaVMOption{classPath.data(), nullptr},
                       JavaVMOption{printHook.data(), reinterpret_cast<void*>(collectComplaint)}};
    // JNI_FALSE makes the VM refuse to start on an option it does not know, where it would
    // otherwise pass over it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK)
        throw std::runtime_error("cannot start a Java VM: " + vmComplaints);
    // What the VM says while it starts would otherwise count against the first test.
    vmComplaints.clear();
    return vm;
}

} // namespace

JavaVM* JvmFixture::vm()
{
    // A process can start only one, ever.
    static JavaVM* const theVm = startVm();
    return theVm;
}

// Answers for the calling thread, which must be attached to the VM, as the one that started it is.
// On any other thread GetEnv() has no environment to give.
JNIEnv& JvmFixture::env()
{
    void* environment = nullptr;
    vm()->GetEnv(&environment, JNI_VERSION_1_4);
    return *static_cast<JNIEnv*>(environment);
}

std::string JvmFixture::latestCall()
{
    // Room for the two local references made here, the class and the string, which PopLocalFrame()
    // releases together. The characters are copied before that.
    env().PushLocalFrame(2);
    jclass recorder = env().FindClass(recorderPath);
    jmethodID getter = env().GetStaticMethodID(recorder, "latestCall", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(env().CallStaticObjectMethod(recorder, getter));
    EXPECT_FALSE(env().ExceptionCheck());

    const char* characters = env().GetStringUTFChars(text, nullptr);
    std::string call = characters;
    env().ReleaseStringUTFChars(text, characters);
    env().PopLocalFrame(nullptr);
    return call;
}

std::optional<kart::JavaValue> JvmFixture::askRecorder(const char* method, const char* signature)
{
    return side.callStatic({{recorderPath, "Test"}, method, signature, {}});
}

void JvmFixture::TearDown()
{
    EXPECT_FALSE(env().ExceptionCheck());
    // Empties the text while comparing it, so that a complaint fails one test and not the ones
    // after it too.
    EXPECT_EQ(std::exchange(vmComplaints, {}), "");
}
