#pragma once
// quintaro-tables: prints every form the program can ask, tab-separated
// UTF-8 with one header line, for proofreading the lexicons and for
// worksheets. Each subcommand lives in its own file and returns the exit
// status (2 after a usage line on a wrong argument).

#include "shell/answer_comparison.h"

#include <QStringList>
#include <QTextStream>

namespace tables {

// How the forms are printed: --marks puts the colon after each long vowel,
// --macrons (with --marks) prints macron letters instead.
struct FormStyle {
    bool marks = false;
    bool macrons = false;
    QString lengthMark() const { return marks ? QStringLiteral(":") : QString(); }
    QString shown(const QString &form) const { return answers::shown(form, macrons); }
};

int verbs(const QStringList &args, QTextStream &out, QTextStream &err);
int infinitives(const QStringList &args, QTextStream &out, QTextStream &err);
int translations(const QStringList &args, QTextStream &out, QTextStream &err);
int labels(const QStringList &args, QTextStream &out, QTextStream &err);
int nouns(const QStringList &args, QTextStream &out, QTextStream &err);
int pronouns(const QStringList &args, QTextStream &out, QTextStream &err);

// Prints the usage of every subcommand to `err` and returns 2.
int usage(QTextStream &err);

} // namespace tables
