#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// Normal and error lines with the game's exact texts. Every line is kept in memory (the
// automation driver and tests look lines up), echoed to the console when asked and appended to a
// file when one is open. Safe to call from any thread.
class Log {
  public:
    enum class Level { Normal, Error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    void info(std::string_view text);
    void error(std::string_view text);
    void write(Level level, std::string_view text);

    void setConsole(bool on);
    // Appends to the file; returns false when it cannot be opened.
    bool openFile(const std::string& path);
    void addSink(Sink sink);

    std::vector<Line> lines() const;
    bool contains(std::string_view text) const;
    bool containsError(std::string_view text) const;
    std::size_t errorCount() const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    std::vector<Sink> sinks_;
    bool console_ = false;
    std::FILE* file_ = nullptr;
};

}  // namespace bl
