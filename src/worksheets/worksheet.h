#pragma once
// Worksheets: a paradigm (or a list of single forms) laid out as tables whose
// cells are given or left blank for the pupil, with its answer key. Only the
// content lives here; sheet_pages puts it on paper.
//
// Everything a sheet draws (the verbs of a tense sheet, a noun left open, the
// forms of a mixed sheet, the blank cells) comes from one generator seeded
// with the sheet's seed, so the same request with the same seed gives the
// same sheet, and a teacher can print the key later.

#include "base/word_list_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace worksheets {

enum class Kind {
    Verb,     // one verb's whole conjugation (the drill's tenses)
    Tense,    // one tense across conjugations 1 to 4
    Noun,     // one noun's ten forms
    Nouns,    // one noun of every declension class
    Pronouns, // one pronoun group
    Mixed,    // single forms: word, form name, blank
};

enum class Blanks {
    All,       // every form but the first of each column
    Alternate, // every second form, after the first of each column
    Share,     // a random share of the forms (Request::share percent)
};

// A form of the lexicons as the record names it: exercise, item numbers
// (class and entry, or pronoun group and 0) and form number.
struct FormRef {
    QString origin;
    int first = 0;
    int second = 0;
    int form = 0;

    bool operator==(const FormRef &) const = default;
};

struct Request {
    Kind kind = Kind::Verb;
    // Verb: conjugation 1..7 and entry (0: drawn). Tense: tense 1..21.
    // Noun: class 1..9 and entry (0: drawn). Pronouns: group 1..5.
    int first = 1;
    int second = 0;
    Blanks blanks = Blanks::All;
    int share = 50; // percent, 0..100
    quint32 seed = 0;
    uilanguage::Language language = uilanguage::Language::English; // of names and headings
    QString lengthMark;                          // ":" or "", as forms are composed
    bool macrons = false;                        // with the mark: long vowels as macron letters
    // Mixed: how many forms; the forms to take first (a pupil's due and
    // most-missed forms); the exercises the rest is drawn from (Conjugation,
    // Declension, Pronouns; empty: all three).
    int count = 20;
    QList<FormRef> firstForms;
    QStringList exercises;
    // A teacher's word list (words.inUse): a verb sheet is of a list verb
    // of conjugation 1..5, a noun sheet of a list noun, `second` being the
    // word's line in the list file (0: drawn from the list's words of that
    // class); a mixed sheet draws its forms from the list's words (after
    // firstForms).
    WordListState words;
};

// Why a request names nothing that exists ("conjugation 3 has 7 verbs"),
// in English; empty when it is sound.
QString problem(const Request &request);

struct Cell {
    QString text;        // the form as printed (in the key also when blank)
    bool blank = false;  // the pupil fills it in
    bool asked = false;  // a form that may be left blank (not a label, not a missing form)
};

// A table: column headings over rows, each row with a label on the left.
struct Band {
    QString heading;          // a line above the table; may be empty
    QStringList columns;      // headings of the cell columns
    QStringList rows;         // row labels
    QList<QList<Cell>> cells; // [row][column]
};

struct Sheet {
    QString title;
    QString subtitle; // the word and its meaning, where the sheet has one word
    QList<Band> bands;
    quint32 seed = 0;
    uilanguage::Language language = uilanguage::Language::English;

    int blankCount() const;
};

// The sheet of a sound request (see problem()).
Sheet build(const Request &request);

// A seed for a new sheet, from the system's generator: six digits, easy to
// copy from a footer.
quint32 freshSeed();

} // namespace worksheets
