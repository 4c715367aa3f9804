#include "platform/analytics/DependencyStatus.h"

#include <array>
#include <utility>

namespace bl {

namespace {

constexpr std::array<std::pair<DependencyStatus, std::string_view>, 5> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::Missing, "Missing"},
    {DependencyStatus::Disabled, "Disabled"},
    {DependencyStatus::UpdateRequired, "UpdateRequired"},
    {DependencyStatus::Other, "Other"},
}};

}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    for (const auto& [s, name] : kNames)
        if (s == status) return name;
    return "Other";
}

std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name) {
    for (const auto& [s, n] : kNames)
        if (n == name) return s;
    return std::nullopt;
}

}  // namespace bl
