#include "base/extra_settings.h"

#include "base/program_state.h"

#include <QFileInfo>

namespace extrasettings {
namespace {

const QString MacronKey = QStringLiteral("LongVowelsAsMacrons");
const QByteArray WordListKey = "WordList";
const QByteArray UseWordListKey = "UseWordList";

// A path as QSettings writes a string value: backslashes and quotes escaped,
// quoted when it has blanks at an end or a character INI files treat apart.
QByteArray iniString(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return '"' + out + '"';
}

QString fromIniString(QByteArray value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == '\\' && i + 1 < value.size())
            ++i;
        out += value.at(i);
    }
    return QString::fromUtf8(out);
}

// A file this size is not one the program wrote.
constexpr qint64 SizeLimit = 64 * 1024;

} // namespace

ExtraSettings read(const QString &path)
{
    // Only a regular file, read as the settings file is read: never a pipe or
    // device, never through another user's symbolic link.
    const safefile::ReadResult file = safefile::readRegularFile(path, SizeLimit + 1);
    if (!file.ok() || file.bytes.size() > SizeLimit)
        return {};
    // The INI format as QSettings writes it: keys before any section, and
    // those of [General], are the general keys.
    ExtraSettings settings;
    bool general = true;
    for (QByteArray line : file.bytes.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            general = line == "[General]";
            continue;
        }
        const int equals = line.indexOf('=');
        if (!general || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == WordListKey) {
            settings.wordList = fromIniString(value);
            continue;
        }
        bool *flag = key == MacronKey.toLatin1() ? &settings.macronLetters
                     : key == UseWordListKey     ? &settings.useWordList
                                                 : nullptr;
        if (!flag)
            continue;
        if (value == "true")
            *flag = true;
        else if (value == "false")
            *flag = false;
        else
            return {};
    }
    return settings;
}

QByteArray format(const ExtraSettings &settings)
{
    QByteArray out = "[General]\n";
    out += MacronKey.toLatin1() + '=' + (settings.macronLetters ? "true" : "false") + '\n';
    // The word list's lines only once a list was chosen, so the file is as
    // before for everyone else.
    if (!settings.wordList.isEmpty() || settings.useWordList) {
        out += WordListKey + '=' + iniString(settings.wordList) + '\n';
        out += UseWordListKey + '=' + (settings.useWordList ? "true" : "false") + '\n';
    }
    return out;
}

safefile::Result writeFile(const QByteArray &bytes, const QString &path)
{
    return safefile::saveFileSafely(path, bytes);
}

} // namespace extrasettings

void loadExtraSettings(ProgramState &state, const QString &path)
{
    const ExtraSettings settings = extrasettings::read(path);
    state.macronLetters = settings.macronLetters;
    // The list itself is read on first use, not at start-up.
    state.wordList.path = settings.wordList;
    state.wordList.inUse = settings.useWordList && !settings.wordList.isEmpty();
}

safefile::Result saveExtraSettings(const ProgramState &state, const QString &path)
{
    const ExtraSettings settings{state.macronLetters, state.wordList.path, state.wordList.inUse};
    if (settings == ExtraSettings{} && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    return extrasettings::writeFile(extrasettings::format(settings), path);
}
