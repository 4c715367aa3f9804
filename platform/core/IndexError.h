#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bl {

// Raised by checked access when an index from a saved value, a button or scene content falls
// outside its array. The frame loop catches it like any callback error and logs the line.
class IndexError : public std::out_of_range {
  public:
    IndexError(std::string_view array, long long index, std::size_t size)
        : std::out_of_range("IndexError: index " + std::to_string(index) + " is outside " +
                            std::string(array) + " (" + std::to_string(size) + " entries)"),
          index_(index),
          size_(size) {}

    long long index() const { return index_; }
    std::size_t size() const { return size_; }

  private:
    long long index_;
    std::size_t size_;
};

}  // namespace bl
