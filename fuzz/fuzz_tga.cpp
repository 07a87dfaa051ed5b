// libFuzzer target of the Targa decoder (colour-mapped, true-colour and grey
// pictures, raw and run-length).
// Seeds: fuzz/seeds/fuzz_tga/.
#include "FuzzOneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOneFormat("tga", data, size);
}
