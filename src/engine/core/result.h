#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

/// What went wrong with a file.
struct Failure {
    std::string file;
    std::string reason;
    /// The system lacked the means at the time, such as a free descriptor or memory, and the file may be
    /// whole.
    bool isMomentary = false;

    /// "file: reason"
    std::string message() const { return file + ": " + reason; }
};

/// A value, or the failure that stands in its place. Test it before reaching for either.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome_); }

    T& operator*() { return std::get<T>(outcome_); }
    const T& operator*() const { return std::get<T>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Failure& failure() const { return std::get<Failure>(outcome_); }

private:
    std::variant<T, Failure> outcome_;
};

/// The outcome of work that gives nothing back; `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)), failed_(true) {}

    explicit operator bool() const { return !failed_; }
    const Failure& failure() const { return failure_; }

private:
    Failure failure_;
    bool failed_ = false;
};

} // namespace engine
