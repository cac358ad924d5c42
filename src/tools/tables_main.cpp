#include "tools/tables.h"

#include <QCoreApplication>
#include <cstdio>

namespace tables {

int usage(QTextStream &err)
{
    err << "usage: quintaro-tables verbs [--marks [--macrons]]\n"
           "       quintaro-tables infinitives [--marks [--macrons]]\n"
           "       quintaro-tables translations --language English|German\n"
           "       quintaro-tables labels --language L\n"
           "       quintaro-tables nouns [--marks [--macrons]] [--language L]\n"
           "       quintaro-tables pronouns [--marks [--macrons]]\n";
    err.flush();
    return 2;
}

} // namespace tables

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return tables::usage(err);
    const QString command = args.takeFirst();
    using Command = int (*)(const QStringList &, QTextStream &, QTextStream &);
    const struct { const char *name; Command run; } commands[] = {
        {"verbs", tables::verbs},   {"infinitives", tables::infinitives}, {"translations", tables::translations},
        {"labels", tables::labels}, {"nouns", tables::nouns},             {"pronouns", tables::pronouns},
    };
    for (const auto &c : commands) {
        if (command == QLatin1String(c.name)) {
            const int status = c.run(args, out, err);
            out.flush();
            return status;
        }
    }
    return tables::usage(err);
}
