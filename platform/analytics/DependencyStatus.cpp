/*
 * Converts dependency statuses to text and back by searching one shared table, so both directions
 * agree.
 */
#include "platform/analytics/DependencyStatus.h"

#include <array>
#include <utility>

namespace bl {

namespace {

// A status added to the enum needs a row here; without one it is named "UnavailableOther" and its
// own name does not convert back.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    for (const auto& [s, name] : kNames)
        if (s == status) return name;
    return "UnavailableOther";
}

// The match is exact and case-sensitive: "Available" is found, "available" gives nullopt.
std::optional<DependencyStatus> dependencyStatusFromName(std::string_view name) {
    for (const auto& [s, n] : kNames)
        if (n == name) return s;
    return std::nullopt;
}

}  // namespace bl
