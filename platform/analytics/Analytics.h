#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsApp.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/analytics/DependencyStatus.h"
#include "platform/services/MainThreadReceiver.h"
#include "platform/services/ServiceWorker.h"

namespace bl {

class Log;

// The local analytics service. Events are names only; each accepted one is appended at once as a
// JSON line to the event log (DATA_DIR/analytics.jsonl in the app). Safe from any thread. The
// dependency check reports after the latency, on the service's worker thread or, given a
// receiver, on the main thread while the receiver lives; none after the destructor returns.
class Analytics {
  public:
    using DependencyCallback = std::function<void(DependencyStatus status)>;

    Analytics(std::string eventLogPath, Log& log, AnalyticsSettings settings = {});
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void checkAndFixDependencies(DependencyCallback onChecked);
    void checkAndFixDependencies(const MainThreadReceiver& receiver, DependencyCallback onChecked) {
        checkAndFixDependencies(receiver.bind<DependencyStatus>(std::move(onChecked)));
    }
    AnalyticsApp defaultApp() const;

    // False, and nothing recorded, for a name the service refuses (isValidEventName).
    bool logEvent(const std::string& name);
    // This session's events, oldest first.
    std::vector<AnalyticsEvent> events() const;
    std::size_t count(std::string_view name) const;

    // 1 to 40 letters, digits and underscores, starting with a letter.
    static bool isValidEventName(std::string_view name);
    // Every event in a log file, all sessions; lines that do not parse are skipped.
    static std::vector<AnalyticsEvent> readEventLog(const std::string& path);

    // Manual clock only.
    void advance(ServiceWorker::Duration by) { worker_.advance(by); }
    bool waitIdle(std::chrono::milliseconds timeout) const { return worker_.waitIdle(timeout); }

  private:
    void append(const AnalyticsEvent& event);

    const std::string path_;
    Log& log_;
    const AnalyticsSettings settings_;
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool fileFailed_ = false;
    std::vector<AnalyticsEvent> events_;
    ServiceWorker worker_;  // last: stopped before the rest goes
};

}  // namespace bl
