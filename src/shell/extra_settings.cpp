#include "shell/extra_settings.h"

#include "shell/program_state.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace extrasettings {
namespace {

const QString MacronKey = QStringLiteral("LongVowelsAsMacrons");

// A file this size is not one the program wrote.
constexpr qint64 SizeLimit = 64 * 1024;

} // namespace

ExtraSettings read(const QString &path)
{
    // Never a directory, a device or a pipe (reading a pipe would block).
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > SizeLimit)
        return {};
    // QSettings reports a damaged file only to the first reader of a path in a
    // run (it keeps the parsed file), so the value alone decides: a key that
    // is intact counts, anything else gives the default.
    const QSettings file(path, QSettings::IniFormat);
    ExtraSettings settings;
    const QString macrons = file.value(MacronKey).toString();
    if (macrons == QLatin1String("true"))
        settings.MacronLetters = true;
    else if (macrons != QLatin1String("false"))
        return {};
    return settings;
}

QByteArray format(const ExtraSettings &settings)
{
    QByteArray out = "[General]\n";
    out += MacronKey.toLatin1() + '=' + (settings.MacronLetters ? "true" : "false") + '\n';
    return out;
}

bool writeFile(const QByteArray &bytes, const QString &path, QString *error)
{
    QSaveFile file(path);
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        file.cancelWriting();
        return false;
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("something other than a file of that name is in the way"));
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // QSaveFile buffers: a short write shows only when flushing.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace extrasettings

void LoadExtraSettings(ProgramState &state, const QString &path)
{
    state.MacronLetters = extrasettings::read(path).MacronLetters;
}

bool SaveExtraSettings(const ProgramState &state, QString *error, const QString &path)
{
    const ExtraSettings settings{state.MacronLetters};
    if (settings == ExtraSettings{} && !QFileInfo::exists(path))
        return true;
    return extrasettings::writeFile(extrasettings::format(settings), path, error);
}
