#include "tools/tables.h"

namespace tables {

int nouns(const QStringList &, QTextStream &, QTextStream &err) { return usage(err); }

} // namespace tables
