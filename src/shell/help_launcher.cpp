/*
 * Opens a help topic in a separate viewer process, or says in a message box why it could not.
 * showTopic looks for the viewer first and the document second, and starts the process only when
 * both were found.
 */
#include "shell/help_launcher.h"

#include "shell/data_files.h"

#include <QMessageBox>
#include <QProcess>

namespace {
const QString ViewerName = QStringLiteral("quintaro-help");
const QString DocumentName = QStringLiteral("quintaro-help.html");
}

// Topic 12 gives "--topic", "12" and the document path as three separate arguments, so a path with
// blanks in it stays whole without quoting.
QStringList ViewerLauncher::arguments(const QString &document, int topic)
{
    return {QStringLiteral("--topic"), QString::number(topic), document};
}

void ViewerLauncher::showTopic(int topic, QWidget *from)
{
    const QString viewer = datafiles::companionProgram(ViewerName);
    const QString document = datafiles::findInData(DocumentName);
    // Stays empty on success; otherwise it holds the first failure met, so at most one message
    // appears.
    QString problem;
    if (viewer.isEmpty()) {
        problem = QStringLiteral("The help viewer \"%1\" was not found beside the program.").arg(ViewerName);
    } else if (document.isEmpty()) {
        problem = QStringLiteral("The help document \"%1\" was not found in %2.")
                      .arg(DocumentName, datafiles::dataDirectory());
    } else {
        QProcess process;
        process.setProgram(viewer);
        process.setArguments(arguments(document, topic));
        // The viewer must not hold on to our output streams (a caller reading them would wait for it).
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // A detached viewer outlives both this local QProcess and the program itself.
        if (!process.startDetached())
            problem = QStringLiteral("The help viewer \"%1\" could not be started.").arg(viewer);
    }
    if (!problem.isEmpty())
        QMessageBox::information(from, QStringLiteral("Quintaro"), problem);
}
