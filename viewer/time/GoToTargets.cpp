/*
 * Turns the scale table and the event list into named targets, matches typed text against them and
 * resolves the "Aller à..." entry to a date. GoToTargets builds the list; MatchGoToTargets and
 * ResolveGoTo take that same list and return indices into it. ResolveGoTo tries the text as a date
 * before it tries it as a name. ChooseGoTo answers for an entry picked from the list, and
 * GoToLabel writes how each entry is listed.
 */
#include "viewer/time/GoToTargets.h"

#include "common/DateText.h"
#include "viewer/time/KnobDate.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>

namespace {

// The level index also serves as a column offset from ColEon and is cast to GoToKind, so the name
// columns and the enum's first entries must follow the same order.
constexpr int LevelCount = ColEtage - ColEon + 1;

// Row r begins a period at `level` when it has a name there and the rows
// before it differ at that level or above.
bool beginsPeriod(const QList<ScaleRow>& rows, int r, int level)
{
    // An empty name means the row has no period at this level.
    if (rows[r][size_t(ColEon + level)].isEmpty())
        return false;
    if (r == 0)
        return true;
    // Levels above are compared too, so a row that keeps the previous system's name under a
    // different era still begins a new system.
    for (int l = 0; l <= level; ++l)
        if (rows[r][size_t(ColEon + l)] != rows[r - 1][size_t(ColEon + l)])
            return true;
    return false;
}

bool inReach(double date)
{
    // A NaN date fails both comparisons and counts as out of reach.
    return date >= EarliestDate && date <= LatestDate;
}

const char* kindName(GoToKind kind)
{
    switch (kind) {
    case GoToKind::Eon:
        return QT_TRANSLATE_NOOP("GoToTargets", "éon");
    case GoToKind::Ere:
        return QT_TRANSLATE_NOOP("GoToTargets", "ère");
    case GoToKind::Systeme:
        return QT_TRANSLATE_NOOP("GoToTargets", "système");
    case GoToKind::Serie:
        return QT_TRANSLATE_NOOP("GoToTargets", "série");
    case GoToKind::Etage:
        return QT_TRANSLATE_NOOP("GoToTargets", "étage");
    case GoToKind::Evenement:
        break;
    }
    // Evenement leaves the switch and gets the event text here, so every kind yields a
    // translatable text.
    return QT_TRANSLATE_NOOP("GoToTargets", "événement");
}

} // namespace

QList<GoToTarget> GoToTargets(const ScaleTable& scale, const EventTable& events)
{
    QList<GoToTarget> targets;
    const QList<ScaleRow>& rows = scale.StringGrid1;
    // All eons come first, then all eras, and so on down to stages; the stable sort in
    // MatchGoToTargets keeps this order among full ties.
    for (int level = 0; level < LevelCount; ++level) {
        for (int r = 0; r < rows.size(); ++r) {
            if (!beginsPeriod(rows, r, level))
                continue;
            const QString& start = rows[r][ColDate];
            // A period whose start text does not read as a date is dropped without notice.
            if (const std::optional<double> date = ReadDateText(start))
                targets.append({rows[r][size_t(ColEon + level)], GoToKind(level), start, *date});
        }
    }
    for (int i = 0; i < events.count(); ++i) {
        const QString& dateText = events.ListBox2[i];
        if (const std::optional<double> date = ReadDateText(dateText))
            targets.append({events.ListBox3.value(i), GoToKind::Evenement, dateText, *date});
    }
    return targets;
}

QString FoldForSearch(QStringView text)
{
    // Decomposition splits "é" into "e" plus a non-spacing mark, which the loop then drops, so
    // "Crétacé" folds to "cretace".
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QString lower = QString(c).toCaseFolded();
        // Decomposition leaves œ and æ whole, so they are spelled out by hand; "Œ" case-folds to
        // "œ" first.
        if (lower == u"œ")
            folded += QStringLiteral("oe");
        else if (lower == u"æ")
            folded += QStringLiteral("ae");
        else
            folded += lower;
    }
    return folded;
}

QList<int> MatchGoToTargets(const QList<GoToTarget>& targets, QStringView typed)
{
    const QString wanted = FoldForSearch(typed.trimmed());
    if (wanted.isEmpty())
        return {};
    struct Match {
        int rank; // 0 the name itself, 1 begins with it, 2 holds it
        int index;
    };
    QList<Match> matches;
    for (int i = 0; i < targets.size(); ++i) {
        const QString name = FoldForSearch(targets[i].name);
        const qsizetype at = name.indexOf(wanted);
        if (at < 0)
            continue;
        // Because the name holds the text, equal lengths mean the name is the text. Typing "jura"
        // against "jurassique" finds it at 0, which gives rank 1.
        matches.append({name.size() == wanted.size() ? 0 : at == 0 ? 1 : 2, i});
    }
    std::stable_sort(matches.begin(), matches.end(), [&](const Match& a, const Match& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        const bool eventA = targets[a.index].kind == GoToKind::Evenement;
        const bool eventB = targets[b.index].kind == GoToKind::Evenement;
        // Returning eventB puts a period ahead of an event when the ranks are equal.
        if (eventA != eventB)
            return eventB;
        // Dates in the past are negative, so the smaller date is the older one.
        return targets[a.index].date < targets[b.index].date;
    });
    QList<int> order;
    order.reserve(matches.size());
    for (const Match& m : matches)
        order.append(m.index);
    return order;
}

GoToAnswer ResolveGoTo(const QList<GoToTarget>& targets, QStringView typed)
{
    const QStringView text = typed.trimmed();
    if (text.isEmpty())
        return {GoToAnswer::Empty};
    // A text that reads as a date is never looked up as a name.
    if (const std::optional<double> date = ReadDateText(text))
        return {inReach(*date) ? GoToAnswer::Found : GoToAnswer::OutOfRange, *date};

    const QList<int> matches = MatchGoToTargets(targets, text);
    if (matches.isEmpty())
        return {GoToAnswer::Unknown};
    // The name itself wins over names that merely hold it; names that lead
    // to the same date (an eon and its first era, say) are one answer.
    const QString wanted = FoldForSearch(text);
    QList<int> candidates;
    for (int i : matches)
        if (FoldForSearch(targets[i].name) == wanted)
            candidates.append(i);
    // With no exact name, every partial match is a candidate, so one match, or several with the
    // same date, still resolves.
    if (candidates.isEmpty())
        candidates = matches;
    // The best-ranked candidate becomes the answer's target; ambiguity comes only from differing
    // dates.
    const int found = candidates.first();
    for (int i : candidates)
        if (targets[i].date != targets[found].date)
            return {GoToAnswer::Ambiguous};
    return ChooseGoTo(targets, found);
}

GoToAnswer ChooseGoTo(const QList<GoToTarget>& targets, int target)
{
    const double date = targets[target].date;
    return {inReach(date) ? GoToAnswer::Found : GoToAnswer::OutOfRange, date, target};
}

QString GoToLabel(const GoToTarget& target)
{
    // Translations may reorder the three parts. The kind is translated here from its marked text.
    return QCoreApplication::translate("GoToTargets", "%1 (%2, %3 Ma)")
        .arg(target.name, QCoreApplication::translate("GoToTargets", kindName(target.kind)), target.dateText);
}
