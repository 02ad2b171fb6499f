#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kart {

/// The application's package name, which starts every leaderboard id.
constexpr const char* packageName = "jp.pelo.android.kartwheel";

struct JavaClass {
    const char* path;
    /// A call that fails is logged under this tag.
    const char* logTag;
};

/// A Java boolean, int, long, float or String.
using JavaValue = std::variant<bool, std::int32_t, std::int64_t, float, std::string>;

/// A call of a static Java method.
struct JavaCall {
    JavaClass javaClass;
    const char* method;
    /// As JNI writes it, such as "(Ljava/lang/String;J)V".
    const char* signature;
    std::vector<JavaValue> arguments;
};

/// The Java half of the application, or whatever stands in for it where there is none.
///
/// Calls go to the newest one that exists, and are skipped while none does. They all come from the
/// thread that runs the frames.
class JavaSide {
public:
    /// Null while there is none.
    static JavaSide* current();

    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;
    virtual ~JavaSide();

    /// The method's int or float result. Nothing for a void method, or when the call failed.
    virtual std::optional<JavaValue> callStatic(const JavaCall& call) = 0;

protected:
    JavaSide();
};

} // namespace kart
