#include "platform/core/Log.h"

#include <cstdio>

namespace bl {

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::info(std::string_view text) {
    write(Level::Normal, text);
}

void Log::error(std::string_view text) {
    write(Level::Error, text);
}

void Log::write(Level level, std::string_view text) {
    Line line{level, std::string(text)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(mutex_);
        const char* prefix = level == Level::Error ? "[error] " : "";
        if (console_) {
            // stdout belongs to the automation driver's print output.
            std::FILE* out = stderr;
            std::fprintf(out, "%s%s\n", prefix, line.text.c_str());
            std::fflush(out);
        }
        if (file_) {
            std::fprintf(file_, "%s%s\n", prefix, line.text.c_str());
            std::fflush(file_);
        }
        lines_.push_back(line);
        sinks = sinks_;
    }
    for (const auto& sink : sinks) sink(line);
}

void Log::setConsole(bool on) {
    std::lock_guard lock(mutex_);
    console_ = on;
}

bool Log::openFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::addSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(std::move(sink));
}

std::vector<Log::Line> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::containsError(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.level == Level::Error && l.text.find(text) != std::string::npos) return true;
    return false;
}

std::size_t Log::errorCount() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& l : lines_) n += l.level == Level::Error;
    return n;
}

void Log::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace bl
