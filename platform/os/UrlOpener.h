#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bl {

// Opens web links in the user's browser. Only http and https addresses without spaces or
// control characters pass; the opener program is started directly with the address as its one
// argument, never through a shell. Headless runs record the address instead.
class UrlOpener {
  public:
    static constexpr const char* kOpener = "xdg-open";

    // `launch`: start `program` (found on PATH) for each link; otherwise only record them.
    explicit UrlOpener(bool launch, std::string program = kOpener);
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    static bool isAllowed(const std::string& url);
    // Empty when the link was handed to the opener (or recorded); otherwise why it was not.
    std::string open(const std::string& url);
    // Collects the openers that have ended, so none lingers as a zombie; returns a line for
    // each that failed.
    std::vector<std::string> reap();
    std::size_t running() const { return children_.size(); }
    // The links handed over (or recorded), in order.
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    bool launch_;
    std::string program_;
    std::vector<std::string> opened_;
    std::vector<pid_t> children_;
};

}  // namespace bl
