#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace bl {

// How the stores name keys and types in log lines. Keys may hold any byte; a line stays one
// readable line.
class PrefLogText {
  public:
    // "key" in quotes, bytes outside printable ASCII (and \ and ") as \xNN, cut after 80 bytes.
    static std::string key(std::string_view key);
    // "a", "b", "c": each key once, in order; a long list ends with how many more there are.
    static std::string keys(const std::vector<std::string>& keys);
    // "an int", "a float", "a string", "nothing".
    static const char* type(PrefStore::Type type);
};

}  // namespace bl
