#pragma once

#include <string>

namespace bl {

// Saved preferences: string key -> 32-bit int, 32-bit float or string. Reading an absent key, or
// a key stored with another type, gives the caller's default. Writes reach storage at once, or
// those of one game step together when the step ends (SqlitePrefStore::followSteps).
class PrefStore {
  public:
    enum class Type { None, Int, Float, String };

    virtual ~PrefStore() = default;

    virtual int getInt(const std::string& key, int def = 0) const = 0;
    virtual float getFloat(const std::string& key, float def = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& def = "") const = 0;

    // Write-through; a write that changes a key's type replaces the old value.
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    virtual Type typeOf(const std::string& key) const = 0;
    bool hasKey(const std::string& key) const { return typeOf(key) != Type::None; }

    // Called at calm moments (scene switch, pause, quit), where a slow flush costs no frame.
    virtual void checkpoint() {}
};

}  // namespace bl
