#pragma once

#include <string>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"

namespace bl {

// A read of a key that holds another type gives the caller's default. That is the rule, but it
// usually means a damaged or hand-edited save (a string "firsttime" repays the first-run grant),
// so it is said once per key as an error line.
class WrongTypeReport {
  public:
    explicit WrongTypeReport(Log* log) : log_(log) {}

    void note(const std::string& key, PrefStore::Type found, PrefStore::Type wanted) const;

  private:
    Log* log_;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace bl
