#pragma once
// How a typed answer is compared with the expected form, in every drill, and
// how a form is shown with macron letters.
//
// The forms are held in colon notation: the vowel-length mark (":" with the
// option on, "" with it off) follows each long vowel. Pupils today write long
// vowels with macrons (ā ē ī ō ū ȳ), precomposed or as a vowel followed by the
// combining macron U+0304; a macron vowel counts as the vowel followed by the
// current mark. Blanks at either end (invisible in the box) are dropped.
// Nothing else is changed: letter case, a blank inside the answer and every
// other character are compared exactly.

#include <QList>
#include <functional>
#include <QString>
#include <QStringView>
#include <vector>

namespace answers {

// The typed text in the forms' notation: blanks at both ends dropped, each
// macron vowel the plain vowel followed by `mark`.
QString typedAnswer(QStringView typed, QStringView mark);

// The one answer comparison of the drills: the typed text, read with
// typedAnswer, equals the expected form character by character.
bool isRightAnswer(QStringView typed, QStringView expected, QStringView mark);

// A form in colon notation shown with macron letters: each of a e i o u y
// (either case) followed by ":" becomes its macron letter. A colon after any
// other character stays as it is.
QString withMacrons(QStringView form);

// The form as the program shows it: with macron letters when `macrons` is on,
// otherwise unchanged.
inline QString shown(const QString &form, bool macrons)
{
    return macrons ? withMacrons(form) : form;
}

// How a wrong answer (already read with typedAnswer) misses the expected form
// when it is right apart from the length marks, apart from letter case, or
// apart from both.
enum class NearMiss {
    None,
    LongVowels,
    Capitals,
    LongVowelsAndCapitals
};
NearMiss nearMiss(QStringView answer, QStringView expected);

// The forms of one table by their text, so that a wrong answer that is
// another form of the same table can be named. Built together with the table:
// it keeps only each form's hash and cell in a flat table that keeps its
// memory from one build to the next, so a rebuild allocates nothing and
// copies no text; a look-up is one hash probe, checked against the table's
// own text.
class FormIndex {
public:
    // The text of a cell, read from the table the index was built from.
    using FormOf = std::function<QString(int cell)>;

    // Empties the index, ready for about `forms` forms.
    void reset(qsizetype forms = 0);
    // Cell `cell` holds `form`; an empty form is not a form and is not added.
    void add(QStringView form, int cell);
    // Every cell holding exactly `form`, in the order they were added.
    QList<int> cells(const QString &form, const FormOf &formOf) const;
    bool isEmpty() const { return entries_.empty(); }

private:
    struct Entry {
        size_t hash;
        int cell;
        int next; // the entry added before it in the same bucket, or -1
    };
    size_t bucketOf(size_t hash) const { return hash & (buckets_.size() - 1); }

    std::vector<Entry> entries_;
    std::vector<int> buckets_; // a power of two in size; the last entry added there, or -1
};

} // namespace answers
