/*
 * Maps a mode and level to an environment index, or -1 when nothing matches. Only mode 0 looks at
 * the level; modes 1 to 3 give 2 to 4 whatever level is passed.
 */
#include "shell/LevelEnvironments.h"

namespace bl {

int LevelEnvironments::of(int mode, int level) {
    switch (mode) {
        case 0:
            switch (level) {
                case 0:
                case 1:
                case 3:
                case 4:
                case 6:
                case 9:
                    return 0;
                case 2:
                case 5:
                case 7:
                case 8:
                    return 1;
                default:
                    return -1;
            }
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        default:
            return -1;
    }
}

}  // namespace bl
