// libFuzzer target of the SGI decoder (verbatim and run-length rows, 8 and
// 16-bit channels).
// Seeds: fuzz/seeds/fuzz_sgi/.
#include "FuzzOneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOneFormat("sgi", data, size);
}
