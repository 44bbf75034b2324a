#pragma once
// Identity and handles. Every node and component is an Object with a life token; a Ref<T>
// holds the token, not the object, so a destroyed object reads as absent through every handle
// that still names it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

// Shared by an object and all handles to it. Counted without atomics: the game runs on one
// thread. The object clears `obj` when it is destroyed; the token lives while handles do.
struct LifeToken {
    Object* obj = nullptr;
    uint32_t handles = 0;
    bool ownerAlive = true;
};

namespace detail {
void CloneRegisterRef(void* ref);    // a Ref copied while a subtree is being cloned
void CloneUnregisterRef(void* ref);  // such a Ref going away before remapping
bool CloneActive();
}  // namespace detail

class Object {
  public:
    Object();
    // Copies are new objects with their own identity (clones never share a token).
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    LifeToken* Token() const { return token_; }
    bool IsDestroyed() const { return token_->obj == nullptr; }

  protected:
    friend class Node;
    friend class Scene;
    // Called by the owner when the object is destroyed: every handle reads absent from now on.
    void MarkDestroyed() { token_->obj = nullptr; }

  private:
    LifeToken* token_;
};

class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(LifeToken* t) : token_(t) { Acquire(); }
    RefBase(const RefBase& o) : token_(o.token_) {
        Acquire();
        if (detail::CloneActive()) detail::CloneRegisterRef(this);
    }
    RefBase(RefBase&& o) noexcept : token_(o.token_) {
        o.token_ = nullptr;
        if (detail::CloneActive()) detail::CloneRegisterRef(this);
    }
    RefBase& operator=(const RefBase& o) {
        if (this != &o) {
            LifeToken* t = o.token_;
            if (t) ++t->handles;
            Release();
            token_ = t;
        }
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        if (this != &o) {
            Release();
            token_ = o.token_;
            o.token_ = nullptr;
        }
        return *this;
    }
    ~RefBase() {
        if (detail::CloneActive()) detail::CloneUnregisterRef(this);
        Release();
    }

    Object* RawObject() const { return token_ ? token_->obj : nullptr; }
    LifeToken* Token() const { return token_; }
    // Points this handle at another object (used when a clone remaps its inner references).
    void Retarget(LifeToken* t) {
        if (t) ++t->handles;
        Release();
        token_ = t;
    }

  private:
    void Acquire() {
        if (token_) ++token_->handles;
    }
    void Release();
    LifeToken* token_ = nullptr;
};

// A handle to a node or component. Empty, or its object destroyed: reads as absent.
template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                        // NOLINT
    Ref(T* p) : RefBase(p ? static_cast<const Object*>(p)->Token() : nullptr) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : RefBase(o) {}  // NOLINT

    T* get() const {
        Object* o = RawObject();
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // A checked down-cast: absent when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
};

}  // namespace engine
