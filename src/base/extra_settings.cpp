#include "base/extra_settings.h"

#include "base/program_state.h"

#include <QFileInfo>

namespace extrasettings {
namespace {

const QString MacronKey = QStringLiteral("LongVowelsAsMacrons");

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
        if (!general || equals < 0 || line.left(equals).trimmed() != MacronKey.toLatin1())
            continue;
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (value == "true")
            settings.MacronLetters = true;
        else if (value == "false")
            settings.MacronLetters = false;
        else
            return {};
    }
    return settings;
}

QByteArray format(const ExtraSettings &settings)
{
    QByteArray out = "[General]\n";
    out += MacronKey.toLatin1() + '=' + (settings.MacronLetters ? "true" : "false") + '\n';
    return out;
}

safefile::Result writeFile(const QByteArray &bytes, const QString &path)
{
    return safefile::saveFileSafely(path, bytes);
}

} // namespace extrasettings

void LoadExtraSettings(ProgramState &state, const QString &path)
{
    state.MacronLetters = extrasettings::read(path).MacronLetters;
}

safefile::Result SaveExtraSettings(const ProgramState &state, const QString &path)
{
    const ExtraSettings settings{state.MacronLetters};
    if (settings == ExtraSettings{} && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    return extrasettings::writeFile(extrasettings::format(settings), path);
}
