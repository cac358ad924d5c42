#pragma once
// A teacher's own word list: a UTF-8 text file, one word a line, read into
// the verbs and nouns the drills draw from.
//
//     # Lesson 12
//     portō, portāre, portāvī, portātum = carry; tragen
//     timeō, timēre, timuī, — = fear; fürchten
//     via, viae, f = road; Weg
//
// A verb is given by its four principal parts (the supine may be "—"), a
// noun by nominative, genitive and gender; after "=" the English meaning and
// optionally "; " and the German one. Long vowels may carry macrons (also
// the combining macron), the colon notation (a:) or no mark at all. "#"
// begins a comment. A line that cannot be read is refused with its number
// and the reason, and every other line still loads.

#include "base/word_list_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace wordlist {

// The largest list file read (a longer one is refused whole).
inline constexpr qint64 MaxFileBytes = 1024 * 1024;

struct LineError {
    int line = 0;
    QString message;
};

struct ParsedList {
    QList<ListVerb> verbs;
    QList<ListNoun> nouns;
    QList<LineError> errors; // in line order
};

// Reads the text of a list file.
ParsedList parse(const QString &text);

// One line as the teacher's check prints it: "FILE:LINE: message".
QString errorLine(const QString &path, const LineError &error);

struct FileRead {
    ParsedList list;
    QString fileError; // the whole file was refused (not UTF-8, too large, not a regular file, unreadable)
    qint64 stamp = -1; // its modification time in ms since the epoch, -1 when it could not be read
};

// Reads the list file through the program's safe reader: only a regular
// file of at most MaxFileBytes, in UTF-8.
FileRead readFile(const QString &path);

// The file's modification time as readFile records it (-1 when missing).
qint64 fileStamp(const QString &path);

// Fills `state` from a read file (the words, the path, the stamp); InUse is
// left as it is.
void store(WordListState &state, const QString &path, const FileRead &read);

// Reads the list again when the drills draw from it and its file is not
// the one read last (never read, or changed since): the words, or none
// when the file was refused whole. True when it was read.
// With `evenUnused` (the review) the list is read when "Use Word List" is
// off too.
bool refresh(WordListState &state, bool evenUnused = false);

// How the record names a list word: its class, its first two principal
// parts (or nominative and genitive) without length marks, and its English
// meaning ("1 porto, portare = carry"), so that adding marks or moving the
// line does not make it another word. The class comes first as in the
// built-in words' keys ("1 3"), so the record's areas read it alike.
QString recordKey(int classNumber, const QString &first, const QString &second, const QString &english);

// Whether an item key of the record names a list word (it holds " = ", as
// RecordDatabase::dueListForms also asks).
bool isRecordKey(const QString &item);

// The 126 forms (index 1..126, 0 unused) of a list verb with `mark`, built
// by the paradigm builder as the built-in verbs are; and its infinitive.
std::array<QString, 127> verbForms(const ListVerb &verb, const QString &mark, QString *infinitive = nullptr);

// The class names the teacher's check prints.
QString verbClassName(int conjugation);
QString nounClassName(int nounClass);

} // namespace wordlist
