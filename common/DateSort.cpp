#include "common/DateSort.h"

#include "common/DateText.h"

#include <utility>
#include <vector>

QList<qsizetype> ExchangeSortOrder(const QStringList& dates)
{
    const qsizetype n = dates.size();
    std::vector<double> value(static_cast<size_t>(n));
    QList<qsizetype> order(n);
    for (qsizetype k = 0; k < n; ++k) {
        value[size_t(k)] = DateFromText(dates[k]);
        order[k] = k;
    }
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < i; ++j) {
            if (value[size_t(j)] > value[size_t(i)]) {
                std::swap(value[size_t(j)], value[size_t(i)]);
                std::swap(order[j], order[i]);
            }
        }
    }
    return order;
}

void ExchangeSortByDate(QStringList& dates)
{
    const QList<qsizetype> order = ExchangeSortOrder(dates);
    QStringList sorted;
    sorted.reserve(dates.size());
    for (qsizetype k : order)
        sorted.append(dates[k]);
    dates = std::move(sorted);
}
