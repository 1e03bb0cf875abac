// Intrusive reference counts, for the engine thread only.
//
//   parent->add<Sprite>(z, file)   the parent is the only owner
//   create<Sprite>(file)           released at the end of the frame unless something keeps it
//   makeRef<Sprite>(file)          owned by the RefPtr that is returned
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++references_; }
    // Deletes the object at once when this was the last reference.
    void release();
    // Hands one reference to the frame, which releases it when it ends.
    void releaseAtFrameEnd();
    int referenceCount() const { return references_; }

    static void endFrame();

private:
    int references_ = 1;
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) object_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that the caller holds.
    static RefPtr adopt(T* object) {
        RefPtr result;
        result.object_ = object;
        return result;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr&) const = default;
    bool operator==(const T* other) const { return object_ == other; }
    void reset() { *this = nullptr; }

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->releaseAtFrameEnd();
    return object;
}

}  // namespace engine
