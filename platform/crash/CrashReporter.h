#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

namespace bl {

// The local crash reporting service: each report is one line, "<UTC time> <message>", appended
// and flushed at once to its file (DATA_DIR/crashes.log in the app), so a report survives the
// process dying right after. Safe from any thread. The engine's crash reporter hook is sink().
// A file that cannot be opened or written is said once on `warnings` (the terminal in the app):
// the reports then live only in memory, and later reports try the file again.
class CrashReporter {
  public:
    explicit CrashReporter(std::string path, std::ostream& warnings = std::cerr);
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Line breaks in the message are written as "\n" so that a report stays one line. False
    // when the file cannot be written (the report is still kept in memory).
    bool record(const std::string& message);
    // For Engine::setCrashReporter; the reporter must outlive the engine.
    std::function<void(const std::string&)> sink();

    // This session's lines as written.
    std::vector<std::string> records() const;
    const std::string& path() const { return path_; }
    static std::vector<std::string> readLog(const std::string& path);

  private:
    bool append(const std::string& line);
    void warnOnce(const char* what, int error);

    const std::string path_;
    std::ostream& warnings_;
    bool warned_ = false;
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::vector<std::string> records_;
};

}  // namespace bl
