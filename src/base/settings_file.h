#pragma once
// The settings file "quintaro.ini": four CRLF-ended lines in the working
// directory: the vowel-length flag, the sound flag, the delay factor, and the
// interface language in double quotes.

#include "base/safe_file.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct ProgramState;

struct Settings {
    qint16 vowelLengthFlag = 0;
    qint16 soundOn = 0;
    qint16 delayFactor = 4000;
    QString uiLanguage = QStringLiteral("English");

    bool operator==(const Settings &) const = default;
};

namespace settingsfile {

inline const QString FileName = QStringLiteral("quintaro.ini");

// Reads four fields separated by line ends or commas (leading spaces skipped,
// a quoted field runs to the next quote, lines after the fourth ignored). A
// UTF-8 byte-order mark at the very start, as some editors write, is skipped.
// A short file, or a numeric field that is not a 16-bit integer, gives all
// four defaults: never a mixture.
Settings parse(const QByteArray &content);
// The exact bytes saveSettings writes.
QByteArray format(const Settings &settings);

// Reads `path`; any failure (missing, unreadable, not a regular file, a link
// of another user, damaged) gives the defaults.
Settings read(const QString &path = FileName);
// Writes `path` with safefile::saveFileSafely(); the result says why a save failed.
safefile::Result write(const Settings &settings, const QString &path = FileName);

} // namespace settingsfile

// The program's two entry points, on its state.
void loadSettings(ProgramState &state, const QString &path = settingsfile::FileName);
safefile::Result saveSettings(const ProgramState &state, const QString &path = settingsfile::FileName);
