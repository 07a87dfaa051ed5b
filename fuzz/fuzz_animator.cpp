// libFuzzer target of the Animator decoder (Animator Pro pictures and FLC
// cels, the original Animator's pictures), under the ".cel" extension: the
// decoder tells the three apart by their first bytes, whatever the extension.
// Seeds: fuzz/seeds/fuzz_animator/.
#include "FuzzOneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOneFormat("cel", data, size);
}
