#pragma once

#include <QString>
#include <cstdint>

// A small generator of our own, so that every run draws the same pictures:
// the standard distributions may differ between library versions.
class Rng {
public:
    explicit Rng(const QString& seedText)
    {
        std::uint64_t h = 1469598103934665603ull; // FNV-1a
        for (QChar c : seedText) {
            h ^= c.unicode();
            h *= 1099511628211ull;
        }
        m_state = h ? h : 1;
    }

    // Uniform in [0, 1).
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return double(m_state >> 11) / double(1ull << 53);
    }

    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint64_t m_state;
};
