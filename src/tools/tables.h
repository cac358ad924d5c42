#pragma once
// quintaro-tables: prints every form the program can ask, tab-separated
// UTF-8 with one header line, for proofreading the lexicons and for
// worksheets. The exercises' commands come from their folders
// (exercisehooks::tablesCommands()); the tool's own (worksheet, progress,
// words) live in files of their own. tables_main.cpp reads the options each
// command takes, so a command only looks at what it was given.

#include "base/answer_comparison.h"
#include "base/command_line.h"
#include "base/interface_language.h"
#include "base/word_list_state.h"

#include <QString>
#include <QTextStream>

#include <optional>
#include <string_view>

namespace tables {

using Options = commandline::Given;

// quintaro-tables worksheet ...: reads its own command line (a kind and its
// numbers before the options) and writes the PDF file; returns the status.
int worksheet(const commandline::Program &program, int argc, char *argv[]);

// quintaro-tables progress ...: the class report (tables_progress.cpp); it
// reads its own command line, the options and the pupils' folders.
int progress(const commandline::Program &program, int argc, char *argv[]);

// The teacher's word list (tables_words.cpp): `words FILE`, and the list
// read for a command's --words FILE (nothing when the file cannot be read).
// Bad lines and an unreadable file are reported on `err`.
int words(const QString &path, QTextStream &out, QTextStream &err);
std::optional<WordListState> readWordList(const QString &path, QTextStream &err);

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
