#pragma once
// Runs the built quintaro-tables as a teacher would and keeps what it printed.
// Tests that use it are registered with quintaro_tables_test(), which passes
// the program's path as QUINTARO_TABLES_BIN.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

struct TablesRun {
    int status = -1;   // exit status; -1 when the program did not end normally
    QStringList lines; // standard output, split at line ends (the last empty one dropped)
    QString errors;    // standard error
};

// `childSetup` runs in the child before the program starts (to act as
// another user); a run that has not ended after `ms` is killed, with what it
// printed so far in `errors`.
inline TablesRun runTables(const QStringList &args, const std::function<void()> &childSetup = {}, int ms = 30000)
{
    QProcess process;
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(QStringLiteral(QUINTARO_TABLES_BIN), args);
    TablesRun run;
    if (!process.waitForFinished(ms) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.errors = QStringLiteral("did not end within %1 ms; printed so far:\n").arg(ms)
                     + QString::fromUtf8(process.readAllStandardOutput());
        return run;
    }
    run.status = process.exitCode();
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!run.lines.isEmpty() && run.lines.last().isEmpty())
        run.lines.removeLast();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}
