#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/LifeToken.h"

namespace bl {

// Base of everything a Ref can point at: game objects and their behaviours.
class Object {
  public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    // Unique within one engine run, assigned in creation order; used for stable ordering.
    std::uint64_t instanceId() const { return instanceId_; }

  protected:
    void setInstanceId(std::uint64_t id) { instanceId_ = id; }

  private:
    std::shared_ptr<LifeToken> token_;
    std::uint64_t instanceId_ = 0;
};

}  // namespace bl
