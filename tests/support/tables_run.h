#pragma once
// Runs the built quintaro-tables as a teacher would and keeps what it printed.
// Tests that use it are registered with quintaro_tables_test(), which passes
// the program's path as QUINTARO_TABLES_BIN.

#include <QProcess>
#include <QString>
#include <QStringList>

struct TablesRun {
    int status = -1;   // exit status; -1 when the program did not end normally
    QStringList lines; // standard output, split at line ends (the last empty one dropped)
    QString errors;    // standard error
};

inline TablesRun runTables(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(QUINTARO_TABLES_BIN), args);
    TablesRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!run.lines.isEmpty() && run.lines.last().isEmpty())
        run.lines.removeLast();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}
