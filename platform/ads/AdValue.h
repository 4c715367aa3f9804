#pragma once

#include <cstdint>
#include <string>

namespace bl {

// What an impression earned: micros of the currency (1 000 000 = one unit).
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

}  // namespace bl
