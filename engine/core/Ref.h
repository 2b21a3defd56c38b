#pragma once

#include <cstdint>
#include <new>
#include <utility>

namespace engine {

// Intrusive reference count shared by every engine object. A new object holds one reference;
// `autorelease` hands that reference to the current frame's pool, which releases it when the
// frame ends, so a caller keeps an object across frames only by retaining it.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++referenceCount_; }
    void release();
    Ref* autorelease();
    std::uint32_t referenceCount() const { return referenceCount_; }

private:
    std::uint32_t referenceCount_ = 1;
};

// The create() pattern: allocate, run the object's init with the given arguments, hand the object
// to the autorelease pool; when init fails the object is deleted and the result is null.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Keeps one reference to an object for as long as it holds it.
template <typename T>
class Retained {
public:
    Retained() = default;
    Retained(T* object) : object_(object) {  // NOLINT: implicit by design, like a raw pointer
        if (object_) object_->retain();
    }
    Retained(const Retained& other) : Retained(other.object_) {}
    Retained(Retained&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Retained& operator=(const Retained& other) {
        reset(other.object_);
        return *this;
    }
    Retained& operator=(Retained&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(object_, std::exchange(other.object_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    Retained& operator=(T* object) {
        reset(object);
        return *this;
    }
    ~Retained() { reset(); }

    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = std::exchange(object_, object);
        if (old) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }  // NOLINT

private:
    T* object_ = nullptr;
};

}  // namespace engine
