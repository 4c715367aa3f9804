#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/LifeToken.h"
#include "platform/core/MissingReferenceError.h"
#include "platform/core/TypeName.h"

namespace bl {

// Non-owning handle to a game object or behaviour. Turns empty when the target is deleted, so a
// class-wide static Ref may safely outlive the scene that set it.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : token_(other.token()), ptr_(other.rawUnchecked()) {}

    explicit operator bool() const { return ptr_ && token_ && token_->alive; }
    T* get() const { return *this ? ptr_ : nullptr; }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return get() == other; }

    const std::shared_ptr<LifeToken>& token() const { return token_; }
    T* rawUnchecked() const { return ptr_; }

  private:
    T* checked() const {
        if (!*this) throw MissingReferenceError(TypeName::of<T>());
        return ptr_;
    }

    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace bl
