/*
 * Keeps preferences in a PrefTable for as long as the object lives. Getters pass the table the
 * reporter for wrong types, while the setters share one template that skips unchanged values.
 */
#include "platform/prefs/MemoryPrefStore.h"

namespace bl {

int MemoryPrefStore::getInt(const std::string& key, int def) const {
    return table_.get(key, def, &wrongTypes_);
}

float MemoryPrefStore::getFloat(const std::string& key, float def) const {
    return table_.get(key, def, &wrongTypes_);
}

std::string MemoryPrefStore::getString(const std::string& key, const std::string& def) const {
    return table_.get(key, def, &wrongTypes_);
}

void MemoryPrefStore::setInt(const std::string& key, int value) {
    set(key, value);
}

void MemoryPrefStore::setFloat(const std::string& key, float value) {
    set(key, value);
}

void MemoryPrefStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

PrefStore::Type MemoryPrefStore::typeOf(const std::string& key) const {
    return table_.typeOf(key);
}

template <class T>
void MemoryPrefStore::set(const std::string& key, const T& value) {
    // The type counts too: setInt(k, 1) after setFloat(k, 1.0f) is a real write and raises the
    // count.
    if (table_.holds(key, value)) return;
    table_.put(key, value);
    ++writes_;
}

}  // namespace bl
