#include "platform/crash/CrashReporter.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/services/UtcTimestamp.h"

namespace bl {

namespace {

// A report often carries outside text (names from files, senders): one line, and no control
// character reaches the file raw, as in the game's log.
std::string oneLine(const std::string& message) {
    std::string out;
    out.reserve(message.size());
    for (const char c : message) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return Log::printable(out);
}

}  // namespace

CrashReporter::CrashReporter(std::string path, std::ostream& warnings)
    : path_(std::move(path)), warnings_(warnings) {}

CrashReporter::~CrashReporter() {
    if (file_) std::fclose(file_);
}

bool CrashReporter::record(const std::string& message) {
    const std::string line =
        utcTimestamp(std::chrono::system_clock::now()) + " " + oneLine(message);
    std::lock_guard lock(mutex_);
    records_.push_back(line);
    return append(line);
}

bool CrashReporter::append(const std::string& line) {
    // Opened on the first report: a run without errors leaves no file behind.
    if (!file_) file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
        warnOnce("open", errno);
        return false;
    }
    const bool ok = std::fprintf(file_, "%s\n", line.c_str()) >= 0 && std::fflush(file_) == 0;
    if (!ok) warnOnce("write", errno);
    return ok;
}

void CrashReporter::warnOnce(const char* what, int error) {
    if (warned_) return;
    warned_ = true;
    warnings_ << "crash reporter: cannot " << what << " " << path_ << ": " << std::strerror(error)
              << "; crash reports are not saved" << std::endl;
}

std::function<void(const std::string&)> CrashReporter::sink() {
    return [this](const std::string& message) { record(message); };
}

std::vector<std::string> CrashReporter::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<std::string> CrashReporter::readLog(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace bl
