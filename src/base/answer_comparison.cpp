#include "base/answer_comparison.h"

#include <algorithm>

namespace answers {
namespace {

constexpr char16_t CombiningMacron = u'\u0304';

// The vowels that carry a macron, and their precomposed macron letters.
// clang-format off
constexpr struct {
    char16_t plain;
    char16_t macron;
} Vowels[] = {
    {u'a', u'\u0101'}, {u'e', u'\u0113'}, {u'i', u'\u012B'}, {u'o', u'\u014D'}, {u'u', u'\u016B'}, {u'y', u'\u0233'},
    {u'A', u'\u0100'}, {u'E', u'\u0112'}, {u'I', u'\u012A'}, {u'O', u'\u014C'}, {u'U', u'\u016A'}, {u'Y', u'\u0232'},
};
// clang-format on

char16_t macronOf(QChar c)
{
    for (const auto &v : Vowels)
        if (c == v.plain)
            return v.macron;
    return 0;
}

char16_t plainOf(QChar c)
{
    for (const auto &v : Vowels)
        if (c == v.macron)
            return v.plain;
    return 0;
}

QString withoutMarks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c != u':')
            out.append(c);
    return out;
}

} // namespace

QString typedAnswer(QStringView typed, QStringView mark)
{
    typed = typed.trimmed();
    QString out;
    out.reserve(typed.size() + 4);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (const char16_t plain = plainOf(c)) {
            out.append(QChar(plain));
            out.append(mark);
        } else if (i + 1 < typed.size() && typed[i + 1] == CombiningMacron && macronOf(c)) {
            out.append(c);
            out.append(mark);
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

bool isRightAnswer(QStringView typed, QStringView expected, QStringView mark)
{
    // Most answers hold no macron at all: compared as they are.
    return typedAnswer(typed, mark) == expected;
}

QString withMacrons(QStringView form)
{
    QString out;
    out.reserve(form.size());
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = form[i];
        const char16_t macron = macronOf(c);
        if (macron && i + 1 < form.size() && form[i + 1] == u':') {
            out.append(QChar(macron));
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

NearMiss nearMiss(QStringView answer, QStringView expected)
{
    if (answer == expected)
        return NearMiss::None;
    if (answer.compare(expected, Qt::CaseInsensitive) == 0)
        return NearMiss::Capitals;
    const QString plainAnswer = withoutMarks(answer);
    const QString plainExpected = withoutMarks(expected);
    if (plainExpected.isEmpty())
        return NearMiss::None; // nothing but marks is not a near miss of an empty form
    if (plainAnswer == plainExpected)
        return NearMiss::LongVowels;
    if (plainAnswer.compare(plainExpected, Qt::CaseInsensitive) == 0)
        return NearMiss::LongVowelsAndCapitals;
    return NearMiss::None;
}

void FormIndex::reset(qsizetype forms)
{
    entries_.clear();
    entries_.reserve(size_t(std::max<qsizetype>(forms, 0)));
    // At most half full, so a chain is mostly one entry long.
    size_t size = 16;
    while (size < size_t(forms) * 2)
        size *= 2;
    buckets_.assign(size, -1);
}

// The forms of one table share their stem and differ in their endings, so
// the length and the last eight code units tell them apart well enough (the
// text itself is compared on a look-up), at a fraction of a full string hash.
static size_t formHash(QStringView form)
{
    quint64 h = 14695981039346656037ull ^ quint64(form.size());
    for (qsizetype i = std::max<qsizetype>(0, form.size() - 8); i < form.size(); ++i) {
        h ^= form[i].unicode();
        h *= 1099511628211ull;
    }
    return size_t(h ^ (h >> 29));
}

void FormIndex::add(QStringView form, int cell)
{
    if (form.isEmpty())
        return;
    if (buckets_.empty() || entries_.size() * 2 >= buckets_.size()) {
        // More forms than the reset was told of: rebuild the buckets twice as large.
        buckets_.assign(std::max<size_t>(16, buckets_.size() * 2), -1);
        for (size_t i = 0; i < entries_.size(); ++i) {
            int &head = buckets_[bucketOf(entries_[i].hash)];
            entries_[i].next = head;
            head = int(i);
        }
    }
    const size_t hash = formHash(form);
    int &head = buckets_[bucketOf(hash)];
    entries_.push_back({hash, cell, head});
    head = int(entries_.size() - 1);
}

QList<int> FormIndex::cells(const QString &form, const FormOf &formOf) const
{
    QList<int> found;
    if (buckets_.empty() || form.isEmpty())
        return found;
    const size_t hash = formHash(form);
    for (int i = buckets_[bucketOf(hash)]; i >= 0; i = entries_[size_t(i)].next) {
        const Entry &e = entries_[size_t(i)];
        if (e.hash == hash && formOf(e.cell) == form)
            found.prepend(e.cell); // a chain runs from the last added to the first
    }
    return found;
}

} // namespace answers
