/*
 * Lifts the soft descriptor limit as far as needed, never lowering it.
 */
#include "server/OpenFileLimit.h"

#include <sys/resource.h>

#include <algorithm>

namespace tessera::cloud {

void OpenFileLimit::raiseFor(std::size_t connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // 5000 connections under a hard limit of 4096 give 4096.
    rlim_t wanted = std::min<rlim_t>(limit.rlim_max, connections + 1024);
    if (wanted <= limit.rlim_cur) return;
    limit.rlim_cur = wanted;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace tessera::cloud
