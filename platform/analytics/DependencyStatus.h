#pragma once

#include <optional>
#include <string_view>

namespace bl {

// What the service's dependency check found.
enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired, Other };

// The status's text form: "Available", "Missing", "Disabled", "UpdateRequired", "Other".
std::string_view dependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name);

}  // namespace bl
