/*
 * Turns typed text into colon notation, compares it with the expected form and classes a miss by
 * what separates the two. typedAnswer has to run first: isRightAnswer calls it itself, while
 * nearMiss takes text that has already been through it. The mark comes in with each call, so the
 * same typed text can be judged with marks on or off. FormIndex stands apart and maps a form's
 * text to the table cells that hold it.
 */
#include "shell/answer_comparison.h"

namespace answers {
namespace {

constexpr char16_t CombiningMacron = u'\u0304';

// The vowels that carry a macron, and their precomposed macron letters.
constexpr struct {
    char16_t plain;
    char16_t macron;
} Vowels[] = {
    {u'a', u'\u0101'}, {u'e', u'\u0113'}, {u'i', u'\u012B'}, {u'o', u'\u014D'}, {u'u', u'\u016B'}, {u'y', u'\u0233'},
    {u'A', u'\u0100'}, {u'E', u'\u0112'}, {u'I', u'\u012A'}, {u'O', u'\u014C'}, {u'U', u'\u016A'}, {u'Y', u'\u0232'},
};

char16_t macronOf(QChar c)
{
    for (const auto &v : Vowels)
        if (c == v.plain)
            return v.macron;
    return 0;
}

// Returns 0 for anything but a precomposed macron vowel, so callers can use the result as a test
// as well as a letter.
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

// With mark ":" a typed "laudāre" becomes "lauda:re"; with an empty mark it becomes "laudare", so
// the macron neither helps nor harms.
QString typedAnswer(QStringView typed, QStringView mark)
{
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
            // Steps over the combining macron, which would otherwise be copied into the answer
            // after the mark.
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

// The tests run from the narrowest difference to the widest, and the first that fits wins. Against
// "lauda:re", "Lauda:re" gives Capitals, "laudare" gives LongVowels and "Laudare" gives
// LongVowelsAndCapitals. An exact match gives None, just as an unrelated word does, so None alone
// does not mean wrong.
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
    first_.clear();
    links_.clear();
    if (forms > 0) {
        first_.reserve(forms);
        links_.reserve(size_t(forms));
    }
}

// Cells with the same form are chained through links_. If "x" is added for cell 3 and then cell 7
// in an empty index, links 0 and 1 arise, the chain is {0, 1} and link 0 points to link 1, so
// cells("x") gives 3, 7.
void FormIndex::add(const QString &form, int cell)
{
    if (form.isEmpty())
        return;
    // Links are named by position, not by pointer, because links_ may move its storage as it
    // grows.
    const int link = int(links_.size());
    links_.push_back({cell, -1});
    auto it = first_.find(form);
    if (it == first_.end()) {
        first_.insert(form, {link, link});
    } else {
        links_[size_t(it->last)].next = link;
        it->last = link;
    }
}

QList<int> FormIndex::cells(const QString &form) const
{
    QList<int> found;
    const auto it = first_.constFind(form);
    if (it == first_.constEnd())
        return found;
    for (int link = it->first; link >= 0; link = links_[size_t(link)].next)
        found.append(links_[size_t(link)].cell);
    return found;
}

} // namespace answers
