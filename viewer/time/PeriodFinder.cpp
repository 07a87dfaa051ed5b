#include "viewer/time/PeriodFinder.h"

#include "common/DateText.h"

#include <algorithm>

std::optional<int> ScanPeriodRow(const QStringList& startTexts, double date)
{
    const int n = int(startTexts.size());
    for (int r = 0; r < n; ++r) {
        if (DateFromText(startTexts[r]) > date)
            continue;
        if (r == n - 1 || DateFromText(startTexts[r + 1]) > date)
            return r;
    }
    return std::nullopt;
}

void PeriodFinder::refresh(const QStringList& startTexts)
{
    if (m_built && startTexts.constData() == m_texts.constData() && startTexts.size() == m_texts.size())
        return;
    m_texts = startTexts;
    m_starts.clear();
    m_starts.reserve(startTexts.size());
    for (const QString& text : startTexts)
        m_starts.append(DateFromText(text));
    m_sorted = std::is_sorted(m_starts.cbegin(), m_starts.cend());
    m_built = true;
}

std::optional<int> PeriodFinder::FindPeriodRow(const QStringList& startTexts, double date)
{
    refresh(startTexts);
    if (!m_sorted)
        return ScanPeriodRow(startTexts, date);
    // The first start later than the date; the period is the row before it.
    // A date that compares with nothing (NaN) ends on the last row, as in
    // the scan.
    const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), date);
    if (after == m_starts.cbegin())
        return std::nullopt;
    return int(after - m_starts.cbegin()) - 1;
}
