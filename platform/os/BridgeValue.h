#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace bl {

// A value crossing the host bridge: nothing, text, an integer or a handle to a host object.
struct BridgeObject {
    std::uint64_t id = 0;
    bool operator==(const BridgeObject&) const = default;
};
using BridgeValue = std::variant<std::monostate, std::string, long, BridgeObject>;

}  // namespace bl
