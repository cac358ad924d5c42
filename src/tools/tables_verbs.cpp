#include "tools/tables.h"

namespace tables {

int verbs(const QStringList &, QTextStream &, QTextStream &err) { return usage(err); }
int infinitives(const QStringList &, QTextStream &, QTextStream &err) { return usage(err); }
int translations(const QStringList &, QTextStream &, QTextStream &err) { return usage(err); }
int labels(const QStringList &, QTextStream &, QTextStream &err) { return usage(err); }

} // namespace tables
