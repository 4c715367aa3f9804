// Draws the desktop icon at build time: busline-icon OUT.png [SIZE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/icon/BusEmblem.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: busline-icon OUT.png [SIZE]\n");
        return 2;
    }
    // Text that is not a number makes atoi return 0, which the range check below rejects.
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "busline-icon: SIZE must be from 16 to 1024\n");
        return 2;
    }
    // A failed write exits with 1, while bad arguments exit with 2, so callers can distinguish
    // them.
    if (!bl::BusEmblem::draw(size).savePng(argv[1])) {
        std::fprintf(stderr, "busline-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
