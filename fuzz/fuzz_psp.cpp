// libFuzzer target of the Paint Shop Pro decoder (blocks, layers, run-length
// and LZ77 channels). Seeds: fuzz/seeds/fuzz_psp/.
#include "FuzzOneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOneFormat("psp", data, size);
}
