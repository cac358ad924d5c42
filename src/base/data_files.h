#pragma once
// Where the program finds its data files (wave files, help document) and its
// modules: relative to its own binary
// (../share/quintaro, ../lib/quintaro), so the same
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
// A loadable module of the program (lib<name>.so in its module directory;
// empty when it does not exist).
QString companionModule(const QString &name);

} // namespace datafiles
