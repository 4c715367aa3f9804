#pragma once

namespace bl {

// Which environment root a level plays in: route levels 0, 1, 3, 4, 6 and 9 in the first town
// district and 2, 5, 7 and 8 in the second (a fixed set, not derived from any array), parking
// in the lot, school on the course ground, the race on the circuit; -1 for none.
class LevelEnvironments {
  public:
    static int of(int mode, int level);
};

}  // namespace bl
