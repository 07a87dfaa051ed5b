#include "common/DateSort.h"

#include "common/DateText.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace {

// The procedure itself, one comparison after the other.
QList<qsizetype> exchangeSortStepByStep(std::vector<double> value)
{
    const qsizetype n = qsizetype(value.size());
    QList<qsizetype> order(n);
    for (qsizetype k = 0; k < n; ++k)
        order[k] = k;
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

// How many of the values added so far are below a given rank.
class RankCounter {
public:
    explicit RankCounter(size_t ranks) : m_tree(ranks + 1, 0) {}
    void add(size_t rank)
    {
        for (size_t k = rank + 1; k < m_tree.size(); k += k & (~k + 1))
            ++m_tree[k];
    }
    qsizetype below(size_t rank) const
    {
        qsizetype count = 0;
        for (size_t k = rank; k > 0; k -= k & (~k + 1))
            count += m_tree[k];
        return count;
    }

private:
    std::vector<qsizetype> m_tree;
};

} // namespace

// The same result without its n(n - 1)/2 comparisons. Step i leaves items 0..i
// in ascending order: item i goes after the items of its own date, and each
// comparison that exchanges carries the item taken out one place further, so
// every run of equal dates above it turns by one: its first item becomes its
// last. Each run therefore is a queue that turns once for every smaller date
// added after it began; the turns are counted and applied when the run grows
// and at the end.
QList<qsizetype> ExchangeSortOrder(const QStringList& dates)
{
    const qsizetype n = dates.size();
    std::vector<double> value(static_cast<size_t>(n));
    for (qsizetype k = 0; k < n; ++k)
        value[size_t(k)] = DateFromText(dates[k]);
    // NaN compares false both ways, which no ranking can follow.
    if (std::any_of(value.begin(), value.end(), [](double v) { return std::isnan(v); }))
        return exchangeSortStepByStep(std::move(value));

    std::vector<double> distinct = value;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<size_t> rank(static_cast<size_t>(n));
    std::vector<qsizetype> count(distinct.size(), 0);
    for (qsizetype i = 0; i < n; ++i) {
        rank[size_t(i)] = size_t(std::lower_bound(distinct.begin(), distinct.end(), value[size_t(i)]) - distinct.begin());
        ++count[rank[size_t(i)]];
    }
    QList<qsizetype> order;
    order.reserve(n);
    // Without equal dates there is no run to turn: the order is the dates' order.
    if (distinct.size() == size_t(n)) {
        order.resize(n);
        for (qsizetype i = 0; i < n; ++i)
            order[qsizetype(rank[size_t(i)])] = i;
        return order;
    }
    struct Run {
        std::deque<qsizetype> items;
        qsizetype turnsCounted = 0; // smaller dates seen when it last moved
    };
    // A date held once never turns: only the runs of two items or more are queues.
    std::vector<qsizetype> single(distinct.size(), -1);
    std::vector<qsizetype> runOf(distinct.size(), -1);
    std::vector<Run> runs;
    for (size_t r = 0; r < distinct.size(); ++r) {
        if (count[r] > 1) {
            runOf[r] = qsizetype(runs.size());
            runs.emplace_back();
        }
    }
    RankCounter counter(distinct.size());
    const auto turn = [](Run& run, qsizetype smallerNow) {
        const auto size = qsizetype(run.items.size());
        const qsizetype turns = size > 1 ? (smallerNow - run.turnsCounted) % size : 0;
        // The shorter way round: first items to the back, or last items to the front.
        if (turns <= size / 2) {
            for (qsizetype k = 0; k < turns; ++k) {
                run.items.push_back(run.items.front());
                run.items.pop_front();
            }
        } else {
            for (qsizetype k = turns; k < size; ++k) {
                run.items.push_front(run.items.back());
                run.items.pop_back();
            }
        }
        run.turnsCounted = smallerNow;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const size_t r = rank[size_t(i)];
        if (runOf[r] < 0) {
            single[r] = i;
        } else {
            Run& run = runs[size_t(runOf[r])];
            turn(run, counter.below(r));
            run.items.push_back(i);
        }
        counter.add(r);
    }
    for (size_t r = 0; r < distinct.size(); ++r) {
        if (runOf[r] < 0) {
            order.append(single[r]);
            continue;
        }
        Run& run = runs[size_t(runOf[r])];
        turn(run, counter.below(r));
        order.append(QList<qsizetype>(run.items.begin(), run.items.end()));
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
