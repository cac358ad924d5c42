#include "tools/tables.h"

namespace tables {

int pronouns(const QStringList &, QTextStream &, QTextStream &err) { return usage(err); }

} // namespace tables
