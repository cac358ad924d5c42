#pragma once
// quintaro-tables: prints every form the program can ask, tab-separated
// UTF-8 with one header line, for proofreading the lexicons and for
// worksheets. Each subcommand lives in its own file and returns the exit
// status; the options each one takes are listed in tables_main.cpp, which
// reads them, so a subcommand only looks at what it was given.

#include "base/answer_comparison.h"
#include "base/command_line.h"
#include "base/interface_language.h"

#include <QString>
#include <QTextStream>

#include <string_view>

namespace tables {

using Options = commandline::Given;

int verbs(const Options &options, QTextStream &out);
int infinitives(const Options &options, QTextStream &out);
int translations(const Options &options, QTextStream &out);
int labels(const Options &options, QTextStream &out);
int nouns(const Options &options, QTextStream &out);

// quintaro-tables worksheet ...: reads its own command line (a kind and its
// numbers before the options) and writes the PDF file; returns the status.
int worksheet(const commandline::Program &program, int argc, char *argv[]);

// quintaro-tables progress ...: the class report (tables_progress.cpp); it
// reads its own command line, the options and the pupils' folders.
int progress(const commandline::Program &program, int argc, char *argv[]);

// The teacher's word list (tables_words.cpp): `words FILE`, and the list's
// verbs and nouns for `verbs --words FILE`, `nouns --words FILE`. Bad lines
// and an unreadable file are reported on `err`.
int words(const QString &path, QTextStream &out, QTextStream &err);
int listVerbs(const Options &options, QTextStream &out, QTextStream &err);
int listNouns(const Options &options, QTextStream &out, QTextStream &err);

// Prints one line about a wrong command line on standard error and returns 2.
int fail(std::string_view problem);

// The value of an option as text.
QString text(const Options &options, std::string_view name);

// The interface language --language names, as the settings would name it;
// English without the option.
uilanguage::Language interfaceLanguage(const Options &options);

// The length mark the forms are written with: ":" with --marks, else none.
QString lengthMark(const Options &options);

// A form as printed: with --macrons (which needs --marks) the long vowels are
// macron letters instead of the colon notation.
inline QString shown(const Options &options, const QString &form)
{
    return answers::shown(form, options.has("--macrons"));
}

} // namespace tables
