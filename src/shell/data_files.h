#pragma once
// Where the program finds its data files (wave files, help document) and its
// companion programs: beside its own binary, in ../share/quintaro, so the same
// lookup works in the build tree, after installing, and after moving the
// install directory.

#include <QString>

namespace datafiles {

// The installed data directory (may not exist).
QString dataDirectory();
// `name` in the working directory if it exists there, else in the data
// directory if it exists there, else an empty text.
QString findInWorkingDirectoryOrData(const QString &name);
// `name` in the data directory if it exists there, else an empty text.
QString findInData(const QString &name);
// A companion program beside this one (empty when it does not exist).
QString companionProgram(const QString &name);

} // namespace datafiles
