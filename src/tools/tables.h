#pragma once
// quintaro-tables: prints every form the program can ask, tab-separated
// UTF-8 with one header line, for proofreading the lexicons and for
// worksheets. Each subcommand lives in its own file and returns the exit
// status (2 after a usage line on a wrong argument).

#include <QStringList>
#include <QTextStream>

namespace tables {

int verbs(const QStringList &args, QTextStream &out, QTextStream &err);
int infinitives(const QStringList &args, QTextStream &out, QTextStream &err);
int translations(const QStringList &args, QTextStream &out, QTextStream &err);
int labels(const QStringList &args, QTextStream &out, QTextStream &err);
int nouns(const QStringList &args, QTextStream &out, QTextStream &err);
int pronouns(const QStringList &args, QTextStream &out, QTextStream &err);

// Prints the usage of every subcommand to `err` and returns 2.
int usage(QTextStream &err);

} // namespace tables
