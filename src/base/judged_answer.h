#pragma once
// One judged answer of an exercise, as the exercise windows report it and the
// pupil's record keeps it.

#include <QDateTime>
#include <QString>
#include <utility>

namespace record {

// The exercises and the review drill, as the record names them.
inline const QString Conjugation = QStringLiteral("Conjugation");
// as-designed: the record keeps the declension drill as "Declination", the
// name the design gives its window; records already written use it.
inline const QString Declension = QStringLiteral("Declination");
inline const QString Pronouns = QStringLiteral("Pronouns");
inline const QString Adjectives = QStringLiteral("Adjectives");
inline const QString Quiz = QStringLiteral("Quiz");
inline const QString Review = QStringLiteral("Review");

// The item of a verb or noun: its class and its number in the class list
// ("3 12"); of a pronoun: its group ("2"). A blank separates the numbers so
// that a spreadsheet reading the exported rows keeps them as text.
QString itemKey(int classNumber, int entry);
QString itemKey(int group);

// The numbers of an item key: {class, entry} or {group, 0}; {0, 0} when
// `item` is not a key.
std::pair<int, int> itemNumbers(const QString &item);

// One judged answer, as a drill hands it over.
struct JudgedAnswer {
    QString exercise; // Conjugation, Declension, Pronouns, Adjectives, Quiz or Review
    QString origin;   // in the review: the exercise the form was missed in; else empty
    QString lemma;    // infinitive, nominative or pronoun group as shown
    QString item;     // itemKey()
    int form = 0;     // verbs and quiz: form number 1..126; nouns: slot 1..10;
                      // pronouns: cell 10 x (row - 1) + form number, 1..150
    QString expected;
    QString typed;
    bool correct = false;
    bool shown = false; // the answer was revealed with "?"; such a row is never correct
    bool marks = false; // vowel-length marks were on
    QString language;   // uiLanguage
    QDateTime at;       // when it was judged; invalid: now. Its own date decides
                        // the review's due days, so pass local time.
    bool newQuestion = false; // the first answer in a window made afresh: a question
                              // of its own, even at the form last missed before
};

} // namespace record
