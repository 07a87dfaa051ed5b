#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

// Bytes made by one thread and read in their order by another, through a few
// blocks of a fixed size: the maker fills one block while the reader reads
// another. A large picture's stream is inflated this way on one core while
// its rows are undone on the other, in a bounded memory.
//
// With blocks enough for all the bytes, the maker may as well run first on
// the reader's own thread.
class BytePipe {
public:
    BytePipe(size_t blockBytes, int blocks);
    BytePipe(const BytePipe&) = delete;
    BytePipe& operator=(const BytePipe&) = delete;

    size_t blockBytes() const { return m_blockBytes; }

    // The maker's side. The next block to fill (`blockBytes()` bytes), once
    // the reader has given one back; null once the reader has stopped.
    uchar* emptyBlock();
    // The block just taken, with its first `bytes` bytes made.
    void filled(size_t bytes);
    // No more bytes; `ok` false when the making failed.
    void close(bool ok);

    // The reader's side. The next `count` bytes; false once the maker has
    // failed, or closed before that many came.
    bool read(uchar* out, size_t count);
    // The reader takes no more: waits for the maker to close, and gives
    // whether it made all it had to.
    bool finish();

private:
    const size_t m_blockBytes;
    std::vector<std::vector<uchar>> m_blocks;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<int> m_empty;                   // blocks the maker may fill
    std::deque<std::pair<int, size_t>> m_full; // blocks made, with their bytes
    bool m_closed = false, m_ok = false, m_stopped = false;

    int m_making = -1;  // the block the maker fills
    int m_reading = -1; // the block the reader reads, from m_readAt to m_readEnd
    size_t m_readAt = 0, m_readEnd = 0;
};
