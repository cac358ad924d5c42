#pragma once
// The words a worksheet prints around its tables, by interface language:
// "German" and "Latin" have their own, every other language the English ones.

#include <QString>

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

SheetTexts sheetTexts(const QString &language);

} // namespace worksheets
