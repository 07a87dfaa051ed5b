// libFuzzer target of the PNG decoder (its chunks, inflating and unfiltering;
// every colour type and depth, interlaced or not, with transparency).
// Every chunk's CRC is written again before the input is decoded: the decoder
// refuses a chunk whose CRC is wrong, so nearly every change the fuzzer makes
// would otherwise stop at the chunk it touched. An input whose own CRCs are
// wrong thus still reaches the chunk's reading.
// Seeds: fuzz/seeds/fuzz_png/.
#include "FuzzOneFormat.h"

#include <vector>

#include <zlib.h>

namespace {

uint32_t bigEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file(data, data + size);
    // After the signature, each chunk: length, kind, data, CRC of kind and data.
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = bigEndian32(&file[at]);
        if (length > size - at - 12)
            break;
        const uint32_t crc = uint32_t(crc32(0, &file[at + 4], uInt(length) + 4));
        for (int i = 0; i < 4; ++i)
            file[at + 8 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return FuzzOneFormat("png", file.data(), file.size());
}
