/*
 * Answers ad loads from a seeded random source, and keeps the histories, the banners to draw, the
 * claim on the screen and the app state behind one mutex. An answer is decided at once inside the
 * request, while its delivery goes through report() to the worker after the latency. Banners and
 * the showing ad are held by weak pointers, so the runtime doesn't keep them alive. The mutex
 * isn't recursive and report() takes it through settings(), so report() has to be called with the
 * lock released.
 */
#include "platform/ads/AdRuntime.h"

#include <cstdio>
#include <stdexcept>

#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace bl {

namespace {

// mt19937's output is fixed by the standard; our own mapping keeps the draws so too.
double unitDraw(std::mt19937& gen) {
    // Keeps the top 24 of 32 bits and divides by 2^24, which gives 0 up to but not including 1: a
    // fill rate of 1 accepts every draw and a rate of 0 accepts none.
    return static_cast<double>(gen() >> 8) / 16777216.0;
}

std::string responseId(std::uint64_t n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "local-%06llu", static_cast<unsigned long long>(n));
    return buf;
}

std::optional<AdError> refusal(const AdSettings& s, AdKind kind, const std::string& adUnitId) {
    if (adUnitId.empty()) return AdError{AdError::Code::InvalidRequest, "Invalid ad unit id."};
    if (s.failLoad.count(kind))
        return AdError{AdError::Code::Network, "Network error (forced by the ad settings)."};
    return std::nullopt;
}

// Settings set in code meet the same bounds as the parsed ones.
const AdSettings& checked(const AdSettings& settings) {
    const std::string why = settings.check();
    if (!why.empty()) throw std::invalid_argument("ad settings: " + why);
    return settings;
}

}  // namespace

// settings_ is declared before fill_ and worker_, so both read the checked copy, and bad settings
// throw before the worker is built.
AdRuntime::AdRuntime(AdSettings settings, ServiceWorker::ErrorSink onError)
    : settings_(checked(settings)),
      fill_(settings_.seed),
      worker_(settings_.clock, std::move(onError)) {}

AdSettings AdRuntime::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void AdRuntime::setSettings(const AdSettings& settings) {
    checked(settings);
    std::lock_guard lock(mutex_);
    // An unchanged seed leaves the generator where it is, so changing the latency alone doesn't
    // restart the fill sequence.
    if (settings.seed != settings_.seed) fill_.seed(settings.seed);
    const auto clock = settings_.clock;  // fixed when the worker started
    settings_ = settings;
    settings_.clock = clock;
}

void AdRuntime::report(ServiceWorker::Task task) {
    worker_.post(std::move(task), settings().latency);
}

AdRuntime::LoadAnswer AdRuntime::answerLoad(AdKind kind, const std::string& adUnitId,
                                            const AdRequest& request, const std::string& extra) {
    std::lock_guard lock(mutex_);
    LoadAnswer answer;
    answer.error = refusal(settings_, kind, adUnitId);
    // A refused load takes no draw, so it doesn't shift the answers of later loads. At a rate of
    // 0.25, a draw of exactly 0.25 is already no fill.
    if (!answer.error && unitDraw(fill_) >= settings_.fillRate)
        answer.error = AdError{AdError::Code::NoFill, "No fill."};
    if (!answer.error)
        answer.info = {responseId(++responses_), kind, adUnitId, request.keywords(), extra};
    loads_.push_back({kind, adUnitId, request.keywords(), !answer.error});
    return answer;
}

std::vector<AdLoadRecord> AdRuntime::loadHistory() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

void AdRuntime::recordCall(const AdCall& call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
}

std::vector<AdCall> AdRuntime::callHistory() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void AdRuntime::trackBanner(const std::shared_ptr<BannerView>& banner) {
    std::lock_guard lock(mutex_);
    // Drops pointers to banners that are gone, so the list doesn't grow with every banner ever
    // made.
    std::erase_if(banners_, [](const auto& b) { return b.expired(); });
    banners_.push_back(banner);
}

std::vector<VisibleBanner> AdRuntime::visibleBanners() const {
    std::vector<std::shared_ptr<BannerView>> live;
    {
        std::lock_guard lock(mutex_);
        for (const auto& weak : banners_)
            if (auto b = weak.lock()) live.push_back(std::move(b));
    }
    // Banners lock themselves; ask them outside our lock.
    std::vector<VisibleBanner> out;
    for (const auto& b : live)
        if (b->isVisible()) out.push_back({b->adUnitId(), b->size(), b->position()});
    return out;
}

std::optional<AdError> AdRuntime::beginShow(const std::shared_ptr<FullScreenAd>& ad) {
    std::lock_guard lock(mutex_);
    if (settings_.failShow.count(ad->kind()))
        return AdError{AdError::Code::Internal,
                       "The ad failed to open (forced by the ad settings)."};
    // The test and the claim share one lock, so two ads can't both take the screen. An ad
    // destroyed while showing leaves an expired pointer, which frees the screen.
    if (!showing_.expired())
        return AdError{AdError::Code::AnotherAdShowing, "Another full-screen ad is showing."};
    showing_ = ad;
    showingInfo_ = {ad->kind(), ad->adUnitId(), std::chrono::steady_clock::now(),
                    settings_.autoClose};
    return std::nullopt;
}

void AdRuntime::endShow(const FullScreenAd* ad) {
    std::lock_guard lock(mutex_);
    // An ad that doesn't hold the claim, such as one refused by beginShow(), can't release another
    // ad's.
    if (showing_.lock().get() == ad) showing_.reset();
}

std::shared_ptr<FullScreenAd> AdRuntime::showing() const {
    std::lock_guard lock(mutex_);
    return showing_.lock();
}

std::optional<ShowingAd> AdRuntime::showingInfo() const {
    std::lock_guard lock(mutex_);
    // showingInfo_ keeps its last value after a show ends, so the claim decides whether it still
    // counts.
    if (showing_.expired()) return std::nullopt;
    return showingInfo_;
}

void AdRuntime::setAppState(AppState state) {
    {
        std::lock_guard lock(mutex_);
        if (state == appState_) return;
        appState_ = state;
    }
    // The runtime outlives every task: the network stops the worker before releasing it.
    report([this, state] { appStateHandlers_.invoke(state); });
}

AppState AdRuntime::appState() const {
    std::lock_guard lock(mutex_);
    return appState_;
}

}  // namespace bl
