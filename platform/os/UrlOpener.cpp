/*
 * Checks a web address, starts the opener program for it without waiting, and remembers the
 * child's pid. The owner has to call reap() regularly to collect ended children and learn which
 * ones failed; open() itself reports only a refused address or a failed start.
 */
#include "platform/os/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace bl {

namespace {

std::string exitDescription(int status) {
    if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "ended";
}

}  // namespace

UrlOpener::UrlOpener(bool launch, std::string program)
    : launch_(launch), program_(std::move(program)) {}

UrlOpener::~UrlOpener() {
    // Openers still running are left to finish; once this process ends they are init's.
    reap();
}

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

std::string UrlOpener::open(const std::string& url) {
    if (!isAllowed(url)) return "only http and https links open";
    if (launch_) {
        // The address starts with http(s)://, so the opener cannot take it for an option.
        std::string program = program_;
        // argv takes writable char pointers, so the opener gets copies instead of the const
        // originals.
        std::string address = url;
        char* argv[] = {program.data(), address.data(), nullptr};
        pid_t pid = 0;
        // posix_spawnp returns its error number directly, so errno is not consulted.
        if (const int err = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ))
            return err == ENOENT ? "no link opener is installed (" + program_ + " not found)"
                                 : "cannot start " + program_ + ": " + std::strerror(err);
        children_.push_back(pid);
    }
    opened_.push_back(url);
    return "";
}

std::vector<std::string> UrlOpener::reap() {
    std::vector<std::string> failures;
    std::erase_if(children_, [&](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // WNOHANG gives 0 for a child that still runs; it stays in the list for the next call.
        if (r == 0) return false;
        if (r == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            failures.push_back("The link opener " + program_ + " " + exitDescription(status));
        // r < 0: someone else collected it; nothing is left to wait for.
        return true;
    });
    return failures;
}

}  // namespace bl
