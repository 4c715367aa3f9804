/*
 * Translates ad kinds to names and back through a single table, so the two directions cannot
 * disagree. A new kind needs a row there.
 */
#include "platform/ads/AdKind.h"

#include <array>
#include <utility>

namespace bl {

namespace {

constexpr std::array<std::pair<AdKind, std::string_view>, 5> kNames{{
    {AdKind::Banner, "banner"},
    {AdKind::Interstitial, "interstitial"},
    {AdKind::RewardedInterstitial, "rewarded-interstitial"},
    {AdKind::Rewarded, "rewarded"},
    {AdKind::AppOpen, "app-open"},
}};

}  // namespace

std::string_view adKindName(AdKind kind) {
    for (const auto& [k, name] : kNames)
        if (k == kind) return name;
    // Meant for a value without a row; this text does not convert back to a kind.
    return "unknown";
}

std::optional<AdKind> adKindFromName(std::string_view name) {
    for (const auto& [k, n] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

}  // namespace bl
