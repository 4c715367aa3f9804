// The in-memory preference store driven by arbitrary bytes: a sequence of writes and reads of
// keys and values of any bytes, checked against a plain model of the store's rules (absent or
// other-typed keys read as the default, floats compared bitwise, unchanged writes not counted,
// one error line per wrongly-typed key) and the log's form of each key.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefLogText.h"

namespace bl {

// Reads the input as a small program: a byte modulo 7 picks the operation, then come the key and,
// for writes and reads, an operand. Writes go to both store_ and model_, reads are compared at
// once, and the running totals are compared at the end.
class PrefStoreFuzz {
  public:
    PrefStoreFuzz(const std::uint8_t* data, std::size_t size)
        : data_(data), size_(size), store_(&log_) {}

    // Each step takes at least its operation byte, so the loop ends for every input.
    void run() {
        while (at_ < size_) step(byte() % 7);
        FuzzCheck::require(store_.size() == model_.size(), "the store holds the model's keys");
        FuzzCheck::require(store_.writeCount() == changes_, "only changing writes are counted");
        FuzzCheck::require(log_.errorCount() == wrongTypeKeys_.size(),
                           "one error line per key read with the wrong type");
    }

  private:
    using Value = std::variant<int, float, std::string>;

    // Past the end this gives 0, so an input cut off in the middle of a number still completes its
    // last step.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // The first byte is the highest: 00 00 01 02 gives 258.
    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) w = (w << 8) | byte();
        return w;
    }
    // The length byte is taken modulo 48, so 100 asks for 4 bytes. Building from pointer and
    // length keeps zero bytes inside the text.
    std::string text() {
        const std::size_t n = std::min<std::size_t>(byte() % 48, size_ - at_);
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }

    // Operations 0 to 2 write, 3 to 5 read with a default of the same three types, and 6 asks for
    // the type.
    void step(int op) {
        const std::string key = text();
        checkLogText(key);
        switch (op) {
            case 0:
                write(key, Value(std::bit_cast<int>(word())));
                break;
            case 1:
                // Any bit pattern becomes a float here, NaN included, which is why same compares
                // bits.
                write(key, Value(std::bit_cast<float>(word())));
                break;
            case 2:
                write(key, Value(text()));
                break;
            case 3:
                readAs(key, Value(std::bit_cast<int>(word())));
                break;
            case 4:
                readAs(key, Value(std::bit_cast<float>(word())));
                break;
            case 5:
                readAs(key, Value(text()));
                break;
            default:
                checkType(key);
                break;
        }
    }

    void write(const std::string& key, const Value& value) {
        const auto it = model_.find(key);
        // Decided before the model is overwritten. A new key, another type or another value
        // counts: int 5, int 5 again, then float 5 on one key make two changes.
        if (it == model_.end() || !same(it->second, value)) ++changes_;
        model_[key] = value;
        if (const int* i = std::get_if<int>(&value)) store_.setInt(key, *i);
        if (const float* f = std::get_if<float>(&value)) store_.setFloat(key, *f);
        if (const auto* s = std::get_if<std::string>(&value)) store_.setString(key, *s);
    }

    void readAs(const std::string& key, const Value& def) {
        const auto it = model_.find(key);
        const bool typed = it != model_.end() && it->second.index() == def.index();
        // Keyed by name and not erased later, so repeated wrong reads of one key still expect a
        // single error line.
        if (it != model_.end() && !typed) wrongTypeKeys_[key] = true;
        const Value want = typed ? it->second : def;
        Value have;
        if (const int* i = std::get_if<int>(&def)) have = store_.getInt(key, *i);
        if (const float* f = std::get_if<float>(&def)) have = store_.getFloat(key, *f);
        if (const auto* s = std::get_if<std::string>(&def)) have = store_.getString(key, *s);
        FuzzCheck::require(same(have, want), "a read gives the stored value or the default");
    }

    void checkType(const std::string& key) {
        const auto it = model_.find(key);
        // Adding 1 leaves room for None, so Type must list its types in the variant's order: a
        // float has index 1 and is expected as 2.
        const auto want = it == model_.end() ? PrefStore::Type::None
                                             : static_cast<PrefStore::Type>(it->second.index() + 1);
        FuzzCheck::require(store_.typeOf(key) == want, "typeOf names the stored type");
    }

    static void checkLogText(const std::string& key) {
        const std::string shown = PrefLogText::key(key);
        // The size check stops a lone quote from passing as both the opening and the closing one.
        bool readable = shown.size() >= 2 && shown.front() == '"' && shown.back() == '"';
        for (const char c : shown) readable = readable && c >= 0x20 && c < 0x7f;
        FuzzCheck::require(readable, "a key is shown as one quoted line of printable ASCII");
    }

    // With plain comparison a NaN would differ from itself, and 0.0 would equal -0.0 although
    // their bits differ.
    static bool same(const Value& a, const Value& b) {
        if (a.index() != b.index()) return false;
        if (const float* f = std::get_if<float>(&a))
            return std::bit_cast<std::uint32_t>(*f) ==
                   std::bit_cast<std::uint32_t>(std::get<float>(b));
        return a == b;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    Log log_;
    // Holds a pointer to log_, so log_ must stay declared above it to be built first and destroyed
    // last.
    MemoryPrefStore store_;
    std::map<std::string, Value> model_;
    std::map<std::string, bool> wrongTypeKeys_;
    std::uint64_t changes_ = 0;
};

}  // namespace bl

// A new object for each input keeps the store, model and log of one run out of the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bl::PrefStoreFuzz(data, size).run();
    return 0;
}
