#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace bl {

std::string TypeName::demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && out) ? out.get() : mangled;
    // Drop the runtime's own namespace so lines read "Text", as the game names things.
    if (name.rfind("bl::", 0) == 0) name = name.substr(4);
    return name;
}

}  // namespace bl
