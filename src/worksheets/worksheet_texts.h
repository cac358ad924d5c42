#pragma once
// The words a worksheet prints around its tables, by interface language:
// German and Latin have their own, every other language the English ones.

#include "base/interface_language.h"

#include <QString>
#include <QStringList>

namespace worksheets {

struct SheetTexts {
    QString name;      // "Name:" before the line for the pupil's name
    QString date;      // "Date:"
    QString page;      // "Page %1 of %2"
    QString seed;      // "Seed %1"
    QString key;       // "Answer key", after the title on the key's pages
    QString nouns;     // the title of a sheet with one noun of every class
    QString mixed;     // the title of a mixed sheet
    QString word;      // the mixed sheet's columns
    QString form;
    QString answer;
};

SheetTexts sheetTexts(uilanguage::Language language);

// The worksheet dialog: its captions with their accelerators (none shared
// within the dialog), and the entries of its lists.
struct DialogTexts {
    QString title;
    QString kind;   // the labels, each before its control
    QString word;
    QString blanks;
    QString share;
    QString key;
    QString count;
    QString seed;
    QString print;  // the buttons
    QString save;
    QString close;
    QStringList kinds;      // in the order of DialogKinds
    QStringList blankModes; // every form, every second form, a random share
    QStringList keyModes;   // none, after the sheet, as a second file
    QStringList exercises;  // a mixed sheet's sources: all, verbs, nouns, pronouns
    QString noRecord;       // a mixed sheet from the record without one
    QString saveFailed;     // "%1" the file, "%2" why
    QString keySuffix;      // the second file's name: "duco-key.pdf"
    QString pdfFiles;       // the save dialog's filter name
};

// The kinds the dialog offers, in its list's order.
enum class DialogKind {
    Verb,
    Tense,
    Noun,
    Nouns,
    Pronouns,
    Mixed,
    MixedFromRecord,
};
inline constexpr int DialogKindCount = 7;

DialogTexts dialogTexts(uilanguage::Language language);

// The main window's File menu entry: German and Latin have their own
// caption; every other language keeps the English one.
QString menuEntryText(uilanguage::Language language);

} // namespace worksheets
