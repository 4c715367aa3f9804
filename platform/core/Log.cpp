/*
 * Turns each message into one escaped line and sends it to the console, an open file, the
 * in-memory list and the sinks. The level methods all pass through write, which escapes the text
 * first, then updates the shared state under mutex_, and calls the sinks last with the lock
 * released. The query methods take the same lock and search the stored, already escaped text.
 */
#include "platform/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace bl {

namespace {

bool isContinuation(unsigned char byte) {
    // Continuation bytes have the bit form 10xxxxxx, so the top two bits decide.
    return (byte & 0xc0) == 0x80;
}

// Bytes of the well-formed UTF-8 sequence at the start of `s` (lead byte >= 0x80), 0 if none.
std::size_t utf8Length(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    // 0x80 to 0xbf cannot start a character, 0xc0 and 0xc1 would be overlong forms of ASCII, and a
    // sequence cut off by the end of the text is refused too.
    if (lead < 0xc2 || lead > 0xf4 || s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(s[i]))) return 0;
    // The second byte's range that rules out overlong forms, surrogates and values past U+10FFFF.
    const auto second = static_cast<unsigned char>(s[1]);
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f))
        return 0;
    return length;
}

// U+0080..U+009F: terminals read some of them (CSI, OSC) as escape sequences.
bool isC1Control(std::string_view sequence) {
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xc2 &&
           static_cast<unsigned char>(sequence[1]) < 0xa0;
}

void appendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    // The high four bits come first: byte 0x1b is written as \x1b.
    out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
}

// Lets plain ASCII skip the slower path. Valid UTF-8 also returns false here, since printable has
// to check its sequences.
bool needsNoEscape(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte >= 0x7f) return false;
    }
    return true;
}

}  // namespace

std::string Log::printable(std::string_view text) {
    if (needsNoEscape(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A character that is kept whole, or one byte that is escaped.
        std::size_t kept = byte < 0x80 ? (byte >= 0x20 || byte == '\t') && byte != 0x7f
                                       : utf8Length(text.substr(i));
        // Escaping then goes byte by byte: for 0xc2 0x9b the first byte is written as \xc2, and
        // the leftover 0x9b fails as a lead byte in the next round and becomes \x9b.
        if (kept > 1 && isC1Control(text.substr(i, kept))) kept = 0;
        if (kept == 0) {
            appendEscaped(out, byte);
            ++i;
        } else {
            out.append(text.substr(i, kept));
            i += kept;
        }
    }
    return out;
}

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::info(std::string_view text) {
    write(Level::Normal, text);
}

void Log::warning(std::string_view text) {
    write(Level::Warning, text);
}

void Log::error(std::string_view text) {
    write(Level::Error, text);
}

void Log::write(Level level, std::string_view text) {
    Line line{level, printable(text)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(mutex_);
        const char* prefix = level == Level::Error     ? "[error] "
                             : level == Level::Warning ? "[warning] "
                                                       : "";
        // The level filter applies to the console only; the file and the stored list get every
        // line.
        if (console_ && level >= consoleLeast_) {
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
        // Sinks are copied so they can run without the lock; a sink that itself logs or adds a
        // sink needs mutex_ again.
        sinks = sinks_;
    }
    for (const auto& sink : sinks) sink(line);
}

void Log::setConsole(bool on, Level least) {
    std::lock_guard lock(mutex_);
    console_ = on;
    consoleLeast_ = least;
}

bool Log::openFile(const std::string& path, std::string& why) {
    std::lock_guard lock(mutex_);
    // A second call replaces the former file. If the new one cannot be opened, file_ is null and
    // file output stops.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) why = std::strerror(errno);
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

// Empties only the stored lines, so errorCount starts from zero again while sinks and the open
// file stay.
void Log::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace bl
