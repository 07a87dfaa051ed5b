// libFuzzer target of the PNG decoder (its chunks, inflating and unfiltering;
// every colour type and depth, interlaced or not, with transparency).
// Seeds: fuzz/seeds/fuzz_png/.
#include "FuzzOneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOneFormat("png", data, size);
}
