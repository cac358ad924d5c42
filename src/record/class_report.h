#pragma once
// quintaro-tables progress FOLDER...: the class report. For every pupil
// folder named, rows of figures per exercise and area (tense, noun class,
// pronoun group; with the cases and persons on request) with the names the
// choosers show in the report's language and numeric keys beside them, the
// pupil's most-missed forms on request, or one row saying why there is no
// record. The folders are read as the pupils left them and as input they
// control (class_report_reader.h): nothing is created or changed there, and
// every field printed stays in its column.

#include "base/interface_language.h"
#include "record/class_report_reader.h"

#include <QByteArrayList>
#include <QDate>
#include <QTextStream>

#include <functional>

namespace record {

// How many folders are read at once unless told: a few, since each waits
// for its file as much as it computes.
inline constexpr int DefaultThreads = 4;

struct ReportOptions {
    QByteArrayList folders; // as named on the command line, in the file system's bytes
    QDate today = QDate::currentDate(); // decides which forms are due
    uilanguage::Language language = uilanguage::Language::English; // of the names
    bool cases = false;  // also the cases of each noun class and the persons of the verbs
    int missed = 0;      // each pupil's this many most-missed forms
    QDate since;         // count only answers from this day on (invalid: all)
    int threads = 0;     // folders read at once (0: DefaultThreads)
    ReadLimits limits;   // of each folder
};

// One row of the report.
struct ReportRow {
    enum class Kind {
        Figures,
        Missed,
        NoRecord,
    };
    Kind kind = Kind::Figures;
    QString exercise; // as the record names it (Conjugation ...); empty for NoRecord
    int area = 0;     // the record's number: tense, noun class, pronoun group; 0 the exercise
    int part = 0;     // the case of a noun class, the person of the verbs; 0 the area
    QString name;     // in the report's language; for NoRecord why
    QString lemma;    // Missed: the word, with macron letters
    qint64 answers = 0; // Missed: how often it was answered wrong
    double share = -1;  // right at the first try; -1 without a question
    qint64 due = 0;
    QDate last;         // the day of the latest answer (Missed: of the latest wrong one)
};

struct PupilReport {
    QString folder; // printable
    QList<ReportRow> rows;
};

// Reads the folders, a few at once, and hands each pupil's rows to `pupil`
// in the order named as soon as they are read; what was refused or left out
// goes to `err`.
// Returns the exit status: 0, or 1 when a folder was refused or something
// of a record was left out.
int readClass(const ReportOptions &options, const std::function<void(const PupilReport &)> &pupil,
              QTextStream &err);

// The report as tab-separated text with one header line, each pupil's rows
// printed as soon as they are read.
int classReport(const ReportOptions &options, QTextStream &out, QTextStream &err);

// Where an area stands among its exercise's, as its chooser lists it.
int areaPlace(const QString &exercise, int area);

// The names of a row's exercise and area in `language`.
QString reportName(const QString &exercise, int area, int part, uilanguage::Language language);

} // namespace record
