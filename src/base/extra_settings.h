#pragma once
// The second, small settings file "quintaro-extra.ini" beside quintaro.ini in
// the working directory, for the options the four-line file has no place for.
// It is an INI file in QSettings' format:
//
//     [General]
//     LongVowelsAsMacrons=true
//     WordList=/home/pupil/lesson12.txt
//     UseWordList=true
//
// Read once at start-up; written by the Exit button together with
// quintaro.ini. A missing, damaged or unreadable file gives the defaults.

#include "base/safe_file.h"

#include <QByteArray>
#include <QString>

struct ProgramState;

struct ExtraSettings {
    bool macronLetters = false; // long vowels shown as ā rather than a:
    QString wordList;           // a teacher's word list (WordList=path), empty for none
    bool useWordList = false;   // the drills draw from it

    bool operator==(const ExtraSettings &) const = default;
};

namespace extrasettings {

inline const QString FileName = QStringLiteral("quintaro-extra.ini");

// Reads `path` (a regular file only, as safe_file.h reads); a file of more
// than 64 KiB, or a value other than true and false gives the defaults.
ExtraSettings read(const QString &path = FileName);
// The bytes written: what QSettings itself writes for these values.
QByteArray format(const ExtraSettings &settings);
// The one place the file is written, with the settings file's safe save:
// replaces `path` with `bytes`, or says why not.
safefile::Result writeFile(const QByteArray &bytes, const QString &path);

} // namespace extrasettings

void loadExtraSettings(ProgramState &state, const QString &path = extrasettings::FileName);
// Writes the file when it holds something: when an option differs from its
// default, or when the file is there already (so that switching an option
// back off is kept). With every option at its default and no file, nothing is
// written and the folder stays as it was.
safefile::Result saveExtraSettings(const ProgramState &state, const QString &path = extrasettings::FileName);
