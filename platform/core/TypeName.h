#pragma once

#include <string>
#include <typeinfo>

namespace bl {

// Readable class names for log lines ("MainmenuScript", not a mangled symbol).
class TypeName {
  public:
    static std::string demangle(const char* mangled);
    template <class T>
    static std::string of() {
        return demangle(typeid(T).name());
    }
    template <class T>
    static std::string of(const T& value) {
        return demangle(typeid(value).name());
    }
};

}  // namespace bl
