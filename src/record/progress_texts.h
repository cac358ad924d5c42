#pragma once
// Texts of the progress window and the review drill by interface language:
// German and Latin have their own, every other language reads the
// English ones.

#include "base/interface_language.h"
#include "record/record_types.h"

#include <QString>

namespace progresstexts {

struct ProgressTexts {
    QString title;       // window title and ProgressTitle
    QString areaHead;    // over the names of the rows
    QString answersHead;
    QString shareHead;   // right at the first try
    QString daysHead;    // the last fourteen days
    QString mostWrongHead;
    QString review;      // ProgressReview
    QString exportCsv;   // ProgressExport
    QString close;       // ProgressClose
    QString noAnswers;   // the record is there but holds no answer yet
    QString noneWrong;   // no form was answered wrong yet
    QString due;         // %1 the number of forms due today
    QString exported;    // %1 the file
    QString exportFailed; // %1 the file, %2 why
    QString exporting;   // %1 rows written, %2 of all
    QString cancel;      // ProgressExport while an export runs
    QString exportCancelled;
    QString opening;     // the record is still being opened
    QString lost;        // %1 why: answers are no longer recorded
    QString setAside;    // %1 the file a damaged record was renamed to
    QString listName;    // accessible names of the two lists
    QString wrongListName;
    QString dropped;     // %1 answers that could not be recorded
    QString practise;    // added to a row's screen-reader text: what Enter does
    QString nothingToPractise; // %1 the row: none of its forms is due or missed
    QString notPractised;      // %1 the row of an exercise the review does not ask
};
ProgressTexts progressTexts(uilanguage::Language language);

// Why there is no record, as one sentence; `detail` (the path and the
// system's words) is added where it helps.
QString problemText(record::Problem problem, const QString &detail, uilanguage::Language language);

// The name of a row of the figures: the exercise (area 0), a tense, a noun
// class, a case, a pronoun group.
QString areaName(const QString &exercise, int area, int part, uilanguage::Language language);

// The rows of the figures in the order the pupil knows them from the
// choosers: the declensions as the declension chooser lists them (the third
// after the second, not after the fifth); everything else as it comes.
QList<record::AreaTally> inChooserOrder(QList<record::AreaTally> areas);

// A row read out by a screen reader: "Present Indicative: 12 answers, 75 %
// right at the first try".
// An area's figures for a screen reader; an area without answers has none ("—").
QString rowDescription(const QString &name, qint64 answers, double share, uilanguage::Language language);
// What an area's fourteen bars show, oldest day first, for the tool tip and a screen reader.
QString daysText(const QList<qint64> &days, uilanguage::Language language);
// What stands for the figures of an area without answers.
inline const QString NoFigure = QStringLiteral("\u2014");

// What a practice from the progress window is of, for the review's title
// and the progress window's messages: the row's name (areaName), or the
// word of the one form (with macron letters when `macrons`); empty for the
// plain review.
QString practiceName(const record::Practice &practice, uilanguage::Language language, bool macrons);

// The lemma of a form most often wrong as the window lists it: with macron
// letters when `macrons`, a pronoun group's title as it is (its colon is
// punctuation, not a length mark).
QString wrongFormLemma(const QString &origin, const QString &lemma, bool macrons);

// A form most often wrong: "5 × lauda:re – 2nd person singular, Present Indicative".
QString wrongFormLine(qint64 wrong, const QString &lemma, const QString &formName);

// The status line when due forms belong to words no longer in the
// teacher's word list: "3 forms of words no longer in the word list are
// not asked."
QString notInListNote(qint64 forms, uilanguage::Language language);

// The share right at the first try as the window shows it ("75 %"); "–"
// when there was no question.
QString shareText(double share);

struct ReviewTexts {
    QString title;      // window title and ReviewTitle
    QString ok;         // ReviewOK
    QString quit;       // ReviewQuit while forms are asked
    QString back;       // ReviewQuit when nothing (more) is due
    QString helpLabel;
    QString counter;    // %1 the form asked, %2 how many are due
    QString nothingDue; // nothing is due today
    QString allDone;    // every due form has been asked
    QString noRecord;   // there is no record to review from
    QString answerBox;  // accessible name of the answer box
    QString practiceDone; // %1 what was practised: every form of it has been asked
};
ReviewTexts reviewTexts(uilanguage::Language language);

struct SummaryTexts {
    QString title;         // window title and SummaryTitle
    QString rightFirstTry; // %1 right at the first try, %2 asked
    QString due;           // %1 forms due today, %2 tomorrow
    QString ok;            // SummaryOK
};
SummaryTexts summaryTexts(uilanguage::Language language);

} // namespace progresstexts
