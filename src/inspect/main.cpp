/*
 * Calls keepFreedBuffers before runInspect, whose result becomes the exit status.
 */
#include "inspect/run_inspect.h"

int main(int argc, char** argv) {
    keepFreedBuffers();
    return runInspect(argc, argv);
}
