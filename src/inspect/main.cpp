#include <cstdlib>

#include "inspect/run_inspect.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The grid search takes ink counts of a large sheet in buffers of
    // megabytes, many times over. Kept on the heap once freed, their pages
    // serve the next; mapped afresh each time, every page was faulted in
    // anew, which cost about as much as the counting.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    return runInspect(argc, argv);
}
