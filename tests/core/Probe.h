/*
 * Gives tests a behaviour that writes down its callbacks, so their order across objects can be
 * compared as a list of strings.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace bl::test {

// Records every callback as "id:callback" into a shared list.
class Probe : public Behaviour {
  public:
    // Keeps a pointer to the list, which has to outlive the probe because onDestroy still writes
    // to it.
    Probe(std::vector<std::string>& events, std::string id, int order = 0)
        : events_(&events), id_(std::move(id)), order_(order) {}

    int executionOrder() const override { return order_; }
    void onLoad() override {
        record("load");
        // Called after "load" is recorded, so whatever the hook causes is listed behind it.
        // Calling an empty std::function would throw.
        if (onLoadHook) onLoadHook();
    }
    void onActivate() override { record("activate"); }
    void onFirstFrame() override { record("first"); }
    void everyFrame() override { record("frame"); }
    void onDeactivate() override { record("deactivate"); }
    void onDestroy() override { record("destroy"); }

    std::function<void()> onLoadHook;

  private:
    void record(const char* what) { events_->push_back(id_ + ":" + what); }
    std::vector<std::string>* events_;
    std::string id_;
    int order_;
};

}  // namespace bl::test
