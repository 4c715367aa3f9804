#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/core/IndexError.h"

namespace bl {

// The one way to index an array with a number that comes from outside the code (a saved value,
// a button's argument, scene content): an index outside the array raises an IndexError naming
// the array and the index, and nothing is ever read or written outside it.
class CheckedAccess {
  public:
    template <class List>
    static decltype(auto) at(List& list, long long index, std::string_view array) {
        check(std::size(list), index, array);
        return list[static_cast<std::size_t>(index)];
    }

    // Throws unless `index` names an entry of an array of `size` entries.
    static void check(std::size_t size, long long index, std::string_view array) {
        if (!contains(size, index)) throw IndexError(array, index, size);
    }

    static bool contains(std::size_t size, long long index) {
        return index >= 0 && static_cast<unsigned long long>(index) < size;
    }
};

}  // namespace bl
