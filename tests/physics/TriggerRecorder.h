#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace bl::test {

// Writes "enter self<-other" / "exit self<-other" lines to a shared list, in delivery order.
class TriggerRecorder : public Behaviour {
  public:
    explicit TriggerRecorder(std::vector<std::string>& out) : out_(&out) {}
    void onTriggerEnter(Collider& other) override { record("enter", other); }
    void onTriggerExit(Collider& other) override { record("exit", other); }

  private:
    void record(const char* what, Collider& other) {
        out_->push_back(std::string(what) + " " + gameObject().name() + "<-" +
                        other.gameObject().name());
    }
    std::vector<std::string>* out_;
};

}  // namespace bl::test
