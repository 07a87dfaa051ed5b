// libFuzzer target of the enhanced metafile decoder (records, the bitmaps
// inside them). Seeds: fuzz/seeds/fuzz_emf/.
#include "FuzzOneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOneFormat("emf", data, size);
}
