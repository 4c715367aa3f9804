#include "platform/prefs/PrefTable.h"

namespace bl {

PrefStore::Type PrefTable::typeOf(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return PrefStore::Type::None;
    switch (it->second.index()) {
        case 0:
            return PrefStore::Type::Int;
        case 1:
            return PrefStore::Type::Float;
        default:
            return PrefStore::Type::String;
    }
}

}  // namespace bl
