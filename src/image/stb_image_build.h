#pragma once

// The formats stb_image decodes for us, the same in the implementation and
// in every user. PNG is left to libpng, which reports damage more precisely
// and reads 16-bit files without a full-size 16-bit buffer; PSD, HDR and PIC
// are not ways fonts are published. PNM stays out: this stb_image's PNM
// header parser overflows an int on a long number.
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_ONLY_TGA
#define STBI_ONLY_JPEG
// Files are read into memory first.
#define STBI_NO_STDIO
// Not dragged in by the decoders we keep.
#define STBI_NO_LINEAR
#define STBI_NO_HDR

#include <stb_image.h>
