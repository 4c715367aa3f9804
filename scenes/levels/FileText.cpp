/*
 * Brings a file's text into memory and runs a reader over its JSON. `read` and `parse` both log
 * before they report failure, so a caller can simply stop. No exception derived from
 * `std::exception` leaves `parse`, which lets readers throw from any depth instead of passing
 * errors back.
 */
#include "scenes/levels/FileText.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "scenes/levels/LevelFileError.h"

namespace bl {

namespace {

// 8u << 20 is 8,388,608 bytes; a file of exactly that size is still accepted.
constexpr std::size_t kLargestFile = 8u << 20;
constexpr int kDeepest = 32;

// nlohmann's messages start with "[json.exception.parse_error.101] ": the rest is the news.
std::string plain(const std::string& what) {
    const auto end = what.find("] ");
    return what.rfind("[json.", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
}

}  // namespace

std::optional<std::string> FileText::read(const std::string& path, Log& log) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log.error(path + ": cannot be read (expected a level file there)");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().size() > kLargestFile) {
        log.error(path + ": larger than 8 MB (expected a level file)");
        return std::nullopt;
    }
    return text.str();
}

bool FileText::parse(const std::string& text, const std::string& path, Log& log,
                     const std::function<void(const LevelJson&)>& read) {
    // The order of the handlers matters: nlohmann's exceptions derive from `std::exception`, so
    // the general handler must stay last or it would take them and lose the specific wording.
    try {
        // Far deeper nesting than any level needs would only cost stack further on.
        const nlohmann::json doc = nlohmann::json::parse(
            text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                if (depth > kDeepest)
                    throw LevelFileError("", "nested deeper than " + std::to_string(kDeepest) +
                                                 " levels (expected a level file)");
                return true;
            });
        read(LevelJson(doc, ""));
        return true;
    } catch (const LevelFileError& e) {
        log.error(path + ": " + (e.pointer().empty() ? "" : e.pointer() + ": ") + e.what());
    } catch (const nlohmann::json::exception& e) {
        log.error(path + ": not valid JSON: " + plain(e.what()));
    } catch (const std::exception& e) {
        log.error(path + ": " + e.what());
    }
    return false;
}

}  // namespace bl
