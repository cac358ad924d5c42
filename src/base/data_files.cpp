/*
 * Builds paths from the running binary's directory plus relative parts fixed at compile time; the
 * lookups return an absolute path only for an existing file, otherwise an empty string. The
 * application object must exist first, because applicationDirPath depends on it.
 */
#include "base/data_files.h"

#include "build_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace datafiles {

QString dataDirectory()
{
    // cleanPath folds ".." by text alone, so the directory need not exist.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QStringLiteral(QUINTARO_BIN_TO_DATA));
}

QString findInData(const QString &name)
{
    const QFileInfo installed(dataDirectory() + QLatin1Char('/') + name);
    return installed.isFile() ? installed.absoluteFilePath() : QString();
}

QString findInWorkingDirectoryOrData(const QString &name)
{
    const QFileInfo local(QDir::current().filePath(name));
    // A directory of that name fails isFile, so the search moves on.
    if (local.isFile())
        return local.absoluteFilePath();
    return findInData(name);
}

} // namespace datafiles

namespace datafiles {

QString companionModule(const QString &name)
{
    const QFileInfo module(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                           + QStringLiteral(QUINTARO_BIN_TO_MODULES) + QStringLiteral("/lib")
                                           + name + QStringLiteral(".so")));
    return module.isFile() ? module.absoluteFilePath() : QString();
}

} // namespace datafiles
