#pragma once
// The settings file "quintaro.ini": four CRLF-ended lines in the working
// directory: the vowel-length flag, the sound flag, the delay factor, and the
// interface language in double quotes.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct ProgramState;

struct Settings {
    qint16 VowelLengthFlag = 0;
    qint16 SoundOn = 0;
    qint16 DelayFactor = 4000;
    QString UiLanguage = QStringLiteral("English");

    bool operator==(const Settings &) const = default;
};

namespace settingsfile {

inline const QString FileName = QStringLiteral("quintaro.ini");

// Reads four fields separated by line ends or commas (leading spaces skipped,
// a quoted field runs to the next quote, lines after the fourth ignored). A
// short file, or a numeric field that is not a 16-bit integer, gives all four
// defaults: never a mixture.
Settings parse(const QByteArray &content);
// The exact bytes SaveSettings writes.
QByteArray format(const Settings &settings);

// Reads `path`; any failure (missing, unreadable, a directory, damaged) gives
// the defaults.
Settings read(const QString &path = FileName);
// Replaces `path` atomically; on failure the old file stays as it was and
// `error` says why.
bool write(const Settings &settings, const QString &path, QString *error);

} // namespace settingsfile

// The program's two entry points, on its state.
void LoadSettings(ProgramState &state, const QString &path = settingsfile::FileName);
bool SaveSettings(const ProgramState &state, QString *error, const QString &path = settingsfile::FileName);
