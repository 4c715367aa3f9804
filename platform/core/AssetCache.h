#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace bl {

// Generated assets (clips, textures, meshes) by name, made once per process: the first request
// for a name runs its generator, every later one gets the same object. One cache per kind is
// shared by every engine of the process, so an asset outlives the engine that first asked for
// it; holders keep it alive through their shared_ptr. A name stands for one content, and the
// assets are never changed after they are made (a look changes through its material instead).
// Safe from any thread: the generator of a name runs once even when two threads ask at once,
// outside the lock of the other names.
template <class T>
class AssetCache {
  public:
    template <class Generator>
    std::shared_ptr<T> get(const std::string& name, Generator&& make) {
        const std::shared_ptr<Entry> entry = slot(name);
        std::lock_guard lock(entry->mutex);
        if (!entry->asset) {
            std::shared_ptr<T> made = make();
            if (!made) throw std::logic_error("asset " + name + ": its generator made nothing");
            entry->asset = std::move(made);
            generated_.fetch_add(1, std::memory_order_relaxed);
        }
        return entry->asset;
    }

    // How many generators have run so far; a request for a known name adds none.
    std::size_t generated() const { return generated_.load(std::memory_order_relaxed); }

    // The process's cache of this kind.
    static AssetCache& shared() {
        static AssetCache cache;
        return cache;
    }

  private:
    struct Entry {
        std::mutex mutex;
        std::shared_ptr<T> asset;
    };

    std::shared_ptr<Entry> slot(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto& entry = entries_[name];
        if (!entry) entry = std::make_shared<Entry>();
        return entry;
    }

    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<Entry>> entries_;
    std::atomic<std::size_t> generated_{0};
};

}  // namespace bl
