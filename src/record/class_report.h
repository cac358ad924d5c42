#pragma once
// quintaro-tables progress FOLDER...: the class report. For every pupil
// folder one TSV row per exercise and per area (tense, noun class or pronoun
// group): answers, share right at the first try, forms due in the review
// today, date of the last answer. The folders are read as the pupils left
// them and as input they control (class_report_reader.h): nothing is created
// or changed there, and every field printed stays in its column.

#include "record/class_report_reader.h"

#include <QByteArrayList>
#include <QDate>
#include <QTextStream>

namespace record {

struct ReportOptions {
    QByteArrayList folders; // as named on the command line, in the file system's bytes
    QDate today = QDate::currentDate(); // decides which forms are due
    ReadLimits limits;
};

// Prints the report of every folder as soon as it is read. Returns the exit
// status: 0, or 1 when a folder was refused or something of a record was
// left out (each named on standard error).
int classReport(const ReportOptions &options, QTextStream &out, QTextStream &err);

} // namespace record
