#pragma once

#include <utility>

#include "platform/core/ClassState.h"

namespace bl {

// A class-wide value (declare it `static inline`) that returns to its first value whenever an
// engine starts. Reads convert to the value; writes assign it.
template <class T>
class ClassWide {
  public:
    ClassWide() : ClassWide(T{}) {}
    explicit ClassWide(T first) : first_(first), value_(std::move(first)) {
        ClassState::add([this] { value_ = first_; });
    }
    ClassWide(const ClassWide&) = delete;
    ClassWide& operator=(const ClassWide&) = delete;

    ClassWide& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    T& get() { return value_; }

  private:
    const T first_;
    T value_;
};

}  // namespace bl
