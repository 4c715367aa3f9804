#pragma once

#include <cstdint>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/WrongTypeReport.h"

namespace bl {

// A store that lives in memory only, for tests and headless runs without a data directory.
class MemoryPrefStore : public PrefStore {
  public:
    // With a log, a read of a key that holds another type is reported there once per key.
    explicit MemoryPrefStore(Log* log = nullptr) : wrongTypes_(log) {}

    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    Type typeOf(const std::string& key) const override;

    std::size_t size() const { return table_.size(); }
    // Writes that changed a value; writes of an unchanged value are skipped and not counted.
    std::uint64_t writeCount() const { return writes_; }

  private:
    template <class T>
    void set(const std::string& key, const T& value);

    PrefTable table_;
    WrongTypeReport wrongTypes_;
    std::uint64_t writes_ = 0;
};

}  // namespace bl
