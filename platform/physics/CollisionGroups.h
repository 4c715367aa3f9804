#pragma once

namespace bl {

// Broadphase groups and masks. Bullet's defaults let static and kinematic objects ignore each
// other, so a static zone would never see a kinematic bus; every object gets these explicitly.
// Static-with-static pairs are never tested: a pair needs at least one side that moves.
struct CollisionGroups {
    static constexpr int kDynamic = 1;
    static constexpr int kStatic = 2;
    static constexpr int kKinematic = 4;
    static constexpr int kStaticTrigger = 8;
    static constexpr int kBodyTrigger = 16;  // a trigger that rides on a rigid body

    static constexpr int kAll = kDynamic | kStatic | kKinematic | kStaticTrigger | kBodyTrigger;
    static constexpr int maskOf(int group) {
        switch (group) {
            case kDynamic:
                return kAll;
            case kStatic:
                return kDynamic | kBodyTrigger;
            case kKinematic:
                return kDynamic | kStaticTrigger | kBodyTrigger;
            case kStaticTrigger:
                return kDynamic | kKinematic | kBodyTrigger;
            default:
                return kAll;
        }
    }
};

}  // namespace bl
