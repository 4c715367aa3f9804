/*
 * Records named events in memory and in an append-only file of JSON lines, and answers the
 * dependency check from a worker after a set delay. logEvent() validates the name, then numbers,
 * writes and stores the event under one lock, so the file and the memory list keep the same order.
 * readEventLog() reads such a file back without needing an instance.
 */
#include "platform/analytics/Analytics.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/UtcTimestamp.h"

namespace bl {

Analytics::Analytics(std::string eventLogPath, Log& log, AnalyticsSettings settings)
    : path_(std::move(eventLogPath)),
      log_(log),
      settings_(settings),
      worker_(settings.clock,
              [&log](const std::string& what) { log.error("analytics handler failed: " + what); }) {
}

Analytics::~Analytics() {
    // Stopped first, so no handler is still running while the members are torn down.
    worker_.stop();
    if (file_) std::fclose(file_);
}

void Analytics::checkAndFixDependencies(DependencyCallback onChecked) {
    worker_.post(
        [status = settings_.dependencyStatus, done = std::move(onChecked)] {
            if (done) done(status);
        },
        settings_.latency);
}

AnalyticsApp Analytics::defaultApp() const {
    return {"default", path_};
}

bool Analytics::isValidEventName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    // The cast matters: isalpha() is undefined for a negative char, which a non-ASCII byte can be.
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

bool Analytics::logEvent(const std::string& name) {
    if (!isValidEventName(name)) return false;
    std::lock_guard lock(mutex_);
    // Numbers follow the list's size: with two events stored, the next gets 3.
    AnalyticsEvent event{events_.size() + 1, name, utcTimestamp(std::chrono::system_clock::now())};
    // Must come before push_back(), which moves the event's strings away.
    append(event);
    events_.push_back(std::move(event));
    return true;
}

// Expects the caller to hold mutex_. The file is opened at the first event, and after a failed
// open it is not tried again.
void Analytics::append(const AnalyticsEvent& event) {
    if (!file_ && !fileFailed_) {
        file_ = std::fopen(path_.c_str(), "a");
        fileFailed_ = file_ == nullptr;
        // Once, not per event; the events stay readable in memory.
        if (fileFailed_) log_.error("analytics: cannot open " + path_);
    }
    if (!file_) return;
    const std::string line =
        nlohmann::json{{"seq", event.seq}, {"name", event.name}, {"time", event.time}}.dump() +
        "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    // Flushed per event, so a later crash of the process does not lose lines already logged.
    std::fflush(file_);
}

std::vector<AnalyticsEvent> Analytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::size_t Analytics::count(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : events_) n += e.name == name ? 1 : 0;
    return n;
}

std::vector<AnalyticsEvent> Analytics::readEventLog(const std::string& path) {
    std::vector<AnalyticsEvent> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a broken line gives a discarded value instead of throwing.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) continue;
        const auto name = j.find("name");
        if (name == j.end() || !name->is_string()) continue;
        const auto seq = j.find("seq");
        const auto time = j.find("time");
        // Only the name is required; a missing, negative or non-integer seq becomes 0.
        out.push_back({seq != j.end() && seq->is_number_unsigned() ? seq->get<std::uint64_t>() : 0,
                       name->get<std::string>(),
                       time != j.end() && time->is_string() ? time->get<std::string>() : ""});
    }
    return out;
}

}  // namespace bl
