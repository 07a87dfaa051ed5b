// libFuzzer target of the PC Paintbrush decoder (bit planes, packed pixels,
// colour planes, the palette at the end).
// Seeds: fuzz/seeds/fuzz_pcx/.
#include "FuzzOneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOneFormat("pcx", data, size);
}
