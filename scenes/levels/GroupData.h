#pragma once

#include <string>
#include <vector>

namespace bl {

// A named root the level's objects live under, so removing it by name removes them all (a
// course the finish takes away). Members are names of the level's zones, traffic sets, paths,
// props or other groups.
struct GroupData {
    std::string name;
    std::vector<std::string> members;
};

}  // namespace bl
