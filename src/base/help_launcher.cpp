/*
 * Resolves the viewer program and the help document, checks both on disk, then starts the viewer
 * as a separate process with the topic and, where needed, the language. The checks and the start
 * share one problem text, and a non-empty one ends in a message box over the asking window.
 */
#include "base/help_launcher.h"

#include "base/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace {
const QString ViewerName = QStringLiteral("quintaro-help");
} // namespace

QStringList ViewerLauncher::arguments(int topic, uilanguage::Language language)
{
    QStringList arguments{QStringLiteral("--topic"), QString::number(topic)};
    // English gives an empty document language, so topic 5 yields --topic 5 alone, while German
    // yields --topic 5 --language German.
    if (const QString document = helpDocumentLanguage(language); !document.isEmpty())
        arguments << QStringLiteral("--language") << document;
    return arguments;
}

void ViewerLauncher::showTopic(int topic, QWidget *from)
{
    const QString viewer = viewer_.isEmpty()
                               ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + ViewerName
                               : viewer_;
    // The pointer is not owned: its string must still exist at each call.
    const uilanguage::Language language =
        uiLanguage_ ? uilanguage::fromSetting(*uiLanguage_) : uilanguage::Language::English;
    const QString document = document_.isEmpty()
                                 ? datafiles::dataDirectory() + QLatin1Char('/') + helpDocumentName(language)
                                 : document_;
    const QFileInfo viewerFile(viewer);
    const QFileInfo documentFile(document);

    QString problem;
    // A viewer without execute permission is reported as not found too.
    if (!viewerFile.isFile() || !viewerFile.isExecutable()) {
        problem = QStringLiteral("The help viewer was not found:\n%1").arg(QDir::toNativeSeparators(viewer));
    } else if (!documentFile.isFile()) {
        problem = QStringLiteral("The help document was not found:\n%1").arg(QDir::toNativeSeparators(document));
    } else {
        QProcess process;
        process.setProgram(viewerFile.absoluteFilePath());
        process.setArguments(arguments(topic, language));
        // The viewer must not hold on to our output streams (a caller reading them would wait for it).
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // The detached viewer outlives this local QProcess, so the result tells only whether the
        // start succeeded.
        if (!process.startDetached())
            problem = QStringLiteral("The help viewer could not be started:\n%1")
                          .arg(QDir::toNativeSeparators(viewerFile.absoluteFilePath()));
    }
    if (!problem.isEmpty())
        QMessageBox::information(from, QStringLiteral("Quintaro"),
                                 QStringLiteral("Help cannot be shown. %1").arg(problem));
}
