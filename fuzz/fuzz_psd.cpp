// libFuzzer target of the Photoshop composite decoder (every colour mode, raw
// and PackBits rows).
// Seeds: fuzz/seeds/fuzz_psd/.
#include "FuzzOneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOneFormat("psd", data, size);
}
