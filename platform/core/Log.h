#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// Normal, warning and error lines with the game's exact texts. Every line is kept in memory (the
// automation driver and tests look lines up), echoed to the console from a chosen level up when
// asked and appended to a file when one is open. Control characters in a line (outside texts
// such as a message's sender may hold any byte) are written as \xNN, so no line can drive the
// terminal or forge another line. Safe to call from any thread.
class Log {
  public:
    enum class Level { Normal, Warning, Error };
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
    void warning(std::string_view text);
    void error(std::string_view text);
    void write(Level level, std::string_view text);

    // Echoes lines of level `least` and above to stderr, or none when `on` is false.
    void setConsole(bool on, Level least = Level::Normal);
    // Appends to the file; false with the reason in `why` when it cannot be opened.
    bool openFile(const std::string& path, std::string& why);
    void addSink(Sink sink);

    // `text` with control bytes (C0, DEL, C1) and bytes that are not UTF-8 as \xNN.
    static std::string printable(std::string_view text);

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
    Level consoleLeast_ = Level::Normal;
    std::FILE* file_ = nullptr;
};

}  // namespace bl
