#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of everything that is shared by reference count.
///
/// Ownership has three rules: `make` and every `create` hand out a pooled pointer that is good
/// until the end of the frame; a field that owns is a `Ref<T>`; a raw pointer never owns.
/// Objects belong to the thread that runs the frames.
class Object {
public:
    Object& operator=(const Object&) = delete;

    /// Never 0, and never given to another object.
    unsigned getId() const { return id_; }
    unsigned getReferenceCount() const { return references_; }

    /// How many objects exist, for finding leaks.
    static std::size_t liveCount();

protected:
    Object();
    /// A copy is a new object, with an id and owners of its own.
    Object(const Object& /*original*/) : Object() {}
    virtual ~Object();

private:
    template <class T>
    friend class Ref;

    void retain() const { ++references_; }
    void release() const;

    const unsigned id_;
    mutable unsigned references_ = 0;
};

/// An owning pointer to an `Object`. It converts to and from a raw pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(const_cast<std::remove_const_t<T>*>(object)) { retain(); }
    Ref(const Ref& other) : object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get())
    {
    }

    ~Ref()
    {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    void retain()
    {
        if (object_)
            object_->retain();
    }

    // Held as the base, so that a class may own a type that its header only declares.
    Object* object_ = nullptr;
};

/// Keeps new objects alive until the end of the frame, by when an owner has taken them or not.
namespace releasePool {
void add(Object* object);
void drain();
} // namespace releasePool

/// Constructs an object and hands it to the release pool.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    releasePool::add(object);
    return object;
}

/// Two-phase construction: `make`, then `init(args...)`. Null when that answers false.
template <class T, class... Args>
T* makeWithInit(Args&&... args)
{
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
