#pragma once

namespace engine {

/// The name of an OpenGL object, which means nothing once its context is gone.
class GlName {
public:
    GlName() = default;
    explicit GlName(unsigned name) : name_(name), context_(currentContext) {}

    /// Declares every name dead that was made so far.
    static void forgetAll() { ++currentContext; }

    bool isLive() const { return context_ == currentContext; }
    unsigned get() const { return name_; }

private:
    static inline unsigned currentContext = 1;

    unsigned name_ = 0;
    unsigned context_ = 0;
};

} // namespace engine
