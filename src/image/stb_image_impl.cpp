// The one translation unit that holds stb_image's code. It is compiled here,
// not linked from Debian's libstb, so that only the formats above are built
// in, the sanitizers and the fuzzer see into the decoder, and the program
// needs no extra shared library at run time. Its include directory is a
// system one, so its warnings stay out of our -Werror builds.
#define STB_IMAGE_IMPLEMENTATION
#include "image/stb_image_build.h"
