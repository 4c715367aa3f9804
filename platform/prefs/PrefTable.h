#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/WrongTypeReport.h"

namespace bl {

// The values of a store in memory, with the reading rules every store shares: an absent key or a
// key of another type gives the caller's default (the latter told to `wrongType`, if given).
class PrefTable {
  public:
    using Value = std::variant<int, float, std::string>;

    PrefStore::Type typeOf(const std::string& key) const;

    template <class T>
    T get(const std::string& key, const T& def, const WrongTypeReport* wrongType = nullptr) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return def;
        if (const T* stored = std::get_if<T>(&it->second)) return *stored;
        if (wrongType) wrongType->note(key, typeOfValue(it->second), typeOfValue(Value(T{})));
        return def;
    }

    // True when the key already holds exactly this value with this type, so a write can be skipped.
    template <class T>
    bool holds(const std::string& key, const T& value) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return false;
        const T* stored = std::get_if<T>(&it->second);
        return stored && same(*stored, value);
    }

    void put(const std::string& key, Value value) {
        values_.insert_or_assign(key, std::move(value));
    }
    void erase(const std::string& key) { values_.erase(key); }
    std::size_t size() const { return values_.size(); }

  private:
    static PrefStore::Type typeOfValue(const Value& value);
    static bool same(int a, int b) { return a == b; }
    // Bitwise, so 0.0 and -0.0 differ and a NaN equals itself.
    static bool same(float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }
    static bool same(std::string_view a, std::string_view b) { return a == b; }

    std::unordered_map<std::string, Value> values_;
};

}  // namespace bl
