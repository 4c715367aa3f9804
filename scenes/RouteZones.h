#pragma once

namespace bl {

class ZoneBehaviours;

// Puts the parking and school course behaviours on the zones level files give them:
// "parkingtrigger" (optional "barrier": the gate arm the gate zone raises) and "mode3trigger".
class RouteZones {
  public:
    static void add(ZoneBehaviours& registry);
};

}  // namespace bl
