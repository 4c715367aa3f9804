/*
 * Tells which PrefStore type a stored value has.
 */
#include "platform/prefs/PrefTable.h"

namespace bl {

PrefStore::Type PrefTable::typeOf(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? PrefStore::Type::None : typeOfValue(it->second);
}

PrefStore::Type PrefTable::typeOfValue(const Value& value) {
    // The cases follow the order of the alternatives in Value, so reordering those means changing
    // these.
    switch (value.index()) {
        case 0:
            return PrefStore::Type::Int;
        case 1:
            return PrefStore::Type::Float;
        default:
            return PrefStore::Type::String;
    }
}

}  // namespace bl
