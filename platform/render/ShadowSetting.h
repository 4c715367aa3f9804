#pragma once

namespace bl {

// The player's "shadows or not" choice: sun shadows cost a depth pass per frame, which weak
// machines can leave out.
struct ShadowSetting {
    static constexpr const char* kKey = "shadows";  // 1 on, 0 off
    static constexpr int kDefault = 1;
};

}  // namespace bl
