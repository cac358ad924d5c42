#pragma once
// How a typed answer is compared with the expected form, in every drill, and
// how a form is shown with macron letters.
//
// The forms are held in colon notation: the vowel-length mark (":" with the
// option on, "" with it off) follows each long vowel. Pupils today write long
// vowels with macrons (ā ē ī ō ū ȳ), precomposed or as a vowel followed by the
// combining macron U+0304; a macron vowel counts as the vowel followed by the
// current mark. Nothing else is changed: letter case, blanks and every other
// character are compared exactly.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

namespace answers {

// The typed text in the forms' notation: each macron vowel becomes the plain
// vowel followed by `mark`.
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
enum class NearMiss { None, LongVowels, Capitals, LongVowelsAndCapitals };
NearMiss nearMiss(QStringView answer, QStringView expected);

// The forms of one table by their text, so that a wrong answer that is
// another form of the same table can be named. Built together with the table;
// a look-up is one hash probe.
class FormIndex {
public:
    // Empties the index, ready for about `forms` forms.
    void reset(qsizetype forms = 0);
    // Cell `cell` holds `form`; an empty form is not a form and is not added.
    void add(const QString &form, int cell);
    // Every cell holding exactly `form`, in the order they were added.
    QList<int> cells(const QString &form) const;
    bool isEmpty() const { return first_.isEmpty(); }

private:
    struct Chain {
        int first;
        int last;
    };
    struct Link {
        int cell;
        int next; // -1 at the end of a chain
    };
    QHash<QString, Chain> first_;
    std::vector<Link> links_;
};

} // namespace answers
