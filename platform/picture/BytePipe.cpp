/*
 * Implements a bounded queue of fixed-size blocks shared by a maker thread and a reader thread
 * under one mutex and one condition variable. A block's index moves from m_empty to the maker
 * through emptyBlock, into m_full through filled, to the reader inside read, and back to m_empty
 * once the reader has used it up. close ends the making. finish asks the maker to stop and waits
 * for that close.
 */
#include "platform/picture/BytePipe.h"

#include <algorithm>
#include <cstring>

// At least one block is made, so the maker always has one to fill.
BytePipe::BytePipe(size_t blockBytes, int blocks)
    : m_blockBytes(blockBytes)
    , m_blocks(size_t(std::max(blocks, 1)), std::vector<uchar>(blockBytes))
{
    for (int i = 0; i < int(m_blocks.size()); ++i)
        m_empty.push_back(i);
}

uchar* BytePipe::emptyBlock()
{
    std::unique_lock lock(m_mutex);
    // Waits for a free block. After finish, a maker waiting here wakes and gets null.
    m_changed.wait(lock, [&] { return !m_empty.empty() || m_stopped; });
    if (m_stopped)
        return nullptr;
    m_making = m_empty.front();
    m_empty.pop_front();
    return m_blocks[size_t(m_making)].data();
}

void BytePipe::filled(size_t bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        // The count is capped at the block's size, so the reader never copies past the block.
        m_full.emplace_back(m_making, std::min(bytes, m_blockBytes));
        m_making = -1;
    }
    m_changed.notify_all();
}

void BytePipe::close(bool ok)
{
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_ok = ok;
    }
    m_changed.notify_all();
}

bool BytePipe::read(uchar* out, size_t count)
{
    while (count > 0) {
        if (m_readAt == m_readEnd) {
            std::unique_lock lock(m_mutex);
            // The block just read is given back before waiting, so with a single block the maker
            // can go on.
            if (m_reading >= 0) {
                m_empty.push_back(m_reading);
                m_reading = -1;
                m_changed.notify_all();
            }
            m_changed.wait(lock, [&] { return !m_full.empty() || m_closed; });
            // After a failed close, blocks still queued are dropped. After a good close, they are
            // read until m_full is empty.
            if ((m_closed && !m_ok) || m_full.empty())
                return false;
            m_reading = m_full.front().first;
            m_readAt = 0;
            m_readEnd = m_full.front().second;
            m_full.pop_front();
            continue;
        }
        // The block being read is the reader's alone until it is given back.
        const size_t n = std::min(count, m_readEnd - m_readAt);
        std::memcpy(out, m_blocks[size_t(m_reading)].data() + m_readAt, n);
        m_readAt += n;
        out += n;
        count -= n;
    }
    return true;
}

bool BytePipe::finish()
{
    std::unique_lock lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
    // finish returns only after close, so the maker must call close even after emptyBlock has
    // given null.
    m_changed.wait(lock, [&] { return m_closed; });
    return m_ok;
}
