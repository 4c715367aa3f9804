/*
 * Copies the proving ground's road points and widths into one closed RoadData and hands it to a
 * RoadPath on a new root object.
 */
#include "scenes/ProvingGroundRoad.h"

#include "platform/core/Engine.h"
#include "scenes/ProvingGround.h"
#include "scenes/levels/RoadPath.h"

namespace bl {

void ProvingGroundRoad::add(Scene& scene) {
    RoadData loop;
    loop.name = "loop";
    loop.closed = true;
    for (const PathPoint& p : ProvingGround::road()) loop.points.push_back({p.position, p.width});
    scene.createRoot("Road").addComponent<RoadPath>().setRoads({loop});
}

}  // namespace bl
