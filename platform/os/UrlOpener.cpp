#include "platform/os/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace bl {

bool UrlOpener::isAllowed(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool http = lower.rfind("http://", 0) == 0 && url.size() > 7;
    const bool https = lower.rfind("https://", 0) == 0 && url.size() > 8;
    if (!http && !https) return false;
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool UrlOpener::open(const std::string& url) {
    if (!isAllowed(url)) return false;
    opened_.push_back(url);
    if (!launch_) return true;
    // The address starts with http(s)://, so the opener cannot take it for an option.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Reap it without blocking the frame; xdg-open hands over to the browser and exits.
    waitpid(pid, nullptr, WNOHANG);
    return true;
}

}  // namespace bl
