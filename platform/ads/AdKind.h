#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bl {

enum class AdKind { Banner, Interstitial, RewardedInterstitial, Rewarded, AppOpen };

// "banner", "interstitial", "rewarded-interstitial", "rewarded", "app-open".
std::string_view adKindName(AdKind kind);
std::optional<AdKind> adKindFromName(std::string_view name);

}  // namespace bl
