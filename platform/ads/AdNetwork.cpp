/*
 * Fronts a shared `AdRuntime`: loads, banners, app state and histories live there, and callbacks
 * are handed to its `report`. A load is answered during the call, but its callback gets the
 * result, and the ad object is made, only when the report runs. The overloads that take a receiver
 * wrap the callback and then follow the same path as the plain ones.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/ads/AdRuntime.h"
#include "platform/core/Log.h"

namespace bl {

namespace {

std::string orientationText(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::LandscapeLeft:
            return "Orientation: landscape-left";
        case ScreenOrientation::LandscapeRight:
            return "Orientation: landscape-right";
        case ScreenOrientation::Portrait:
            return "Orientation: portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "Orientation: portrait-upside-down";
    }
    // Reached for a value without a case above; the app-open load then carries no orientation
    // text.
    return "";
}

}  // namespace

// The runtime reports failed handlers through this callback, which holds the log by reference, so
// the log must outlive the runtime's work.
AdNetwork::AdNetwork(AdSettings settings, Log& log)
    : runtime_(std::make_shared<AdRuntime>(std::move(settings), [&log](const std::string& what) {
          log.error("ad network handler failed: " + what);
      })) {}

AdNetwork::~AdNetwork() {
    // Explicit, because the report made by `initialize` uses `this`: the runtime has to stop while
    // the members still exist.
    runtime_->shutdown();
}

void AdNetwork::initialize(std::function<void()> onComplete) {
    runtime_->report([this, done = std::move(onComplete)] {
        // Set before the callback, so `isInitialized` is already true inside it, and set even when
        // no callback was given.
        initialized_.store(true);
        if (done) done();
    });
}

void AdNetwork::initialize(const MainThreadReceiver& receiver, std::function<void()> onComplete) {
    // Only the caller's callback is tied to the receiver; the flag is set by the report itself and
    // does not depend on the receiver.
    initialize(receiver.bind<>(std::move(onComplete)));
}

bool AdNetwork::isInitialized() const {
    return initialized_.load();
}

std::shared_ptr<BannerView> AdNetwork::createBanner(std::string adUnitId, AdSize size,
                                                    AdPosition position) {
    // The id is moved into the banner here, so the steps below must not use `adUnitId`.
    auto banner = std::make_shared<BannerView>(runtime_, std::move(adUnitId), size, position);
    runtime_->trackBanner(banner);
    runtime_->recordCall({AdCall::Op::CreateBanner, AdKind::Banner, position, size});
    return banner;
}

// All the public loads end here. `Ad` and `kind` must match, since the kind selects the answer and
// the type is built from it. The report holds the runtime weakly: a strong pointer kept by the
// runtime's own worker would let the runtime keep itself alive.
template <class Ad>
void AdNetwork::load(AdKind kind, const std::string& adUnitId, const AdRequest& request,
                     const std::string& extra, LoadCallback<Ad> onLoaded) {
    // Success or failure is settled here, in the order of the calls; the report below only
    // delivers it.
    auto answer = runtime_->answerLoad(kind, adUnitId, request, extra);
    // The worker belongs to the runtime, so the runtime is alive while this runs.
    runtime_->report([rt = std::weak_ptr<AdRuntime>(runtime_), answer = std::move(answer),
                      done = std::move(onLoaded)] {
        // Without a callback the result is dropped, though the request has already been answered.
        if (!done) return;
        // The callback gets either a null ad with an error or a new ad with no error, never both.
        if (answer.error)
            done(nullptr, answer.error);
        else
            done(std::make_shared<Ad>(rt.lock(), answer.info), std::nullopt);
    });
}

void AdNetwork::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                 LoadCallback<InterstitialAd> onLoaded) {
    load(AdKind::Interstitial, adUnitId, request, "", std::move(onLoaded));
}

void AdNetwork::loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request,
                                         LoadCallback<RewardedInterstitialAd> onLoaded) {
    load(AdKind::RewardedInterstitial, adUnitId, request, "", std::move(onLoaded));
}

void AdNetwork::loadRewarded(const std::string& adUnitId, const AdRequest& request,
                             LoadCallback<RewardedAd> onLoaded) {
    load(AdKind::Rewarded, adUnitId, request, "", std::move(onLoaded));
}

void AdNetwork::loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation,
                            const AdRequest& request, LoadCallback<AppOpenAd> onLoaded) {
    // The orientation travels as text in the `extra` argument, which the other kinds leave empty.
    load(AdKind::AppOpen, adUnitId, request, orientationText(orientation), std::move(onLoaded));
}

void AdNetwork::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                 const MainThreadReceiver& receiver,
                                 LoadCallback<InterstitialAd> onLoaded) {
    // Only the callback is rerouted to the receiver; the request is still answered on the calling
    // thread.
    loadInterstitial(adUnitId, request, toMainThread(receiver, std::move(onLoaded)));
}

void AdNetwork::loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request,
                                         const MainThreadReceiver& receiver,
                                         LoadCallback<RewardedInterstitialAd> onLoaded) {
    loadRewardedInterstitial(adUnitId, request, toMainThread(receiver, std::move(onLoaded)));
}

void AdNetwork::loadRewarded(const std::string& adUnitId, const AdRequest& request,
                             const MainThreadReceiver& receiver,
                             LoadCallback<RewardedAd> onLoaded) {
    loadRewarded(adUnitId, request, toMainThread(receiver, std::move(onLoaded)));
}

void AdNetwork::loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation,
                            const AdRequest& request, const MainThreadReceiver& receiver,
                            LoadCallback<AppOpenAd> onLoaded) {
    loadAppOpen(adUnitId, orientation, request, toMainThread(receiver, std::move(onLoaded)));
}

// A reference into the runtime, not a copy, so it must not be kept past the network's life.
HandlerList<AppState>& AdNetwork::onAppStateChanged() {
    return runtime_->appStateHandlers();
}

void AdNetwork::setAppState(AppState state) {
    runtime_->setAppState(state);
}

AppState AdNetwork::appState() const {
    return runtime_->appState();
}

bool AdNetwork::closeFullScreenAd() {
    // Looked up once, so the check and the close act on the same ad. False means no ad was
    // showing.
    const auto ad = runtime_->showing();
    if (!ad) return false;
    ad->close();
    return true;
}

bool AdNetwork::clickFullScreenAd() {
    const auto ad = runtime_->showing();
    if (!ad) return false;
    // The click is only passed to the ad; nothing here closes it.
    ad->click();
    return true;
}

// Returned by value, as are the queries below, so a caller can walk the result while the network
// moves on.
std::vector<VisibleBanner> AdNetwork::visibleBanners() const {
    return runtime_->visibleBanners();
}

std::optional<ShowingAd> AdNetwork::showingFullScreenAd() const {
    return runtime_->showingInfo();
}

std::vector<AdLoadRecord> AdNetwork::loadHistory() const {
    return runtime_->loadHistory();
}

std::vector<AdCall> AdNetwork::callHistory() const {
    return runtime_->callHistory();
}

// A copy: edits to it count only once they are handed to `setSettings`.
AdSettings AdNetwork::settings() const {
    return runtime_->settings();
}

void AdNetwork::setSettings(const AdSettings& settings) {
    runtime_->setSettings(settings);
}

// Acts on the worker that runs the reports, not on the ads directly.
void AdNetwork::advance(Duration by) {
    runtime_->worker().advance(by);
}

bool AdNetwork::waitIdle(std::chrono::milliseconds timeout) const {
    return runtime_->worker().waitIdle(timeout);
}

}  // namespace bl
