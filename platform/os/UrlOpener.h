#pragma once

#include <string>
#include <vector>

namespace bl {

// Opens web links in the user's browser. Only http and https addresses without spaces or
// control characters pass; the browser is started directly with the address as its one
// argument, never through a shell. Headless runs record the address instead.
class UrlOpener {
  public:
    explicit UrlOpener(bool launch) : launch_(launch) {}

    static bool isAllowed(const std::string& url);
    // True when the address was accepted (and, when launching, the opener started).
    bool open(const std::string& url);
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    bool launch_;
    std::vector<std::string> opened_;
};

}  // namespace bl
