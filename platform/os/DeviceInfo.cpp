/*
 * Works out physical memory as page count times page size, in whole MB, or 0 when sysconf fails.
 */
#include "platform/os/DeviceInfo.h"

#include <unistd.h>

namespace bl {

int DeviceInfo::querySystemMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace bl
