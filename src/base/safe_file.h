#pragma once
// Reading and saving the program's own small files so that nothing else is
// ever read or damaged through their names: only a regular file is read or
// written, a symbolic link is followed only when it belongs to the user
// running the program or to root, and nothing is opened in a way that can
// block (a pipe or device of that name is refused before it is opened).
//
// A save replaces the file by a rename (a reader never sees half a file)
// where the new file can keep the old one's owner, group, permissions and
// hard links; otherwise, or when the folder cannot be written, the file is
// rewritten in place.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace safefile {

enum class Failure {
    None,
    Missing,      // nothing of that name
    NotRegular,   // a folder, device, pipe or socket (after following links)
    ForeignLink,  // a symbolic link that belongs to another user
    ForeignFile,  // (own files only) a file that belongs to another user
    NoPermission, // the user may not read or write it (or a read-only file system)
    NoSpace,      // disk full, quota or file size limit
    Other,        // any other system error; `error` has the system's words
};

struct Result {
    Failure failure = Failure::None;
    // What went wrong, in plain words (empty on success).
    QString error;
    // After a failed save: whether the file that was there is exactly as it
    // was (a failed rewrite in place may have changed it).
    bool fileUnchanged = true;

    bool ok() const { return failure == Failure::None; }
};

struct ReadResult : Result {
    QByteArray bytes;
};

// At most `maxBytes` from the start of the regular file `path`.
ReadResult readRegularFile(const QString &path, qint64 maxBytes);

struct SaveRules {
    // Only a file of the user running the program or of root is replaced;
    // one of another user is refused (ForeignFile), since its owner could
    // read what is written into it.
    bool ownFileOnly = false;
    // Always a new file renamed into place, never a rewrite in place (a
    // file with a second name, or in a folder that cannot be written, is
    // then refused instead of changed).
    bool newFileOnly = false;
};

// Replaces the content of `path` (created if missing) with `bytes`. Every
// save also removes the program's own temporary files of that name that an
// earlier save, killed at the wrong moment, left behind (those of this user
// older than a minute).
Result saveFileSafely(const QString &path, const QByteArray &bytes, SaveRules rules = {});

// Where `path` leads by the link rule above (links of the user or root
// only, each of a chain): the name of the file itself in `resolved`, and
// whether something is there. With `ownFileOnly`, what is there must be a
// regular file of the user or root.
Result resolveName(const QString &path, bool ownFileOnly, QString *resolved, bool *exists);

// open(2) of `path` by the same rules, for code that opens files itself:
// links followed by the link rule, only a regular file of the user or root
// (or a new one created here), nothing opened that could block. -1 with
// errno set when refused; `why` then says why in plain words.
int openOwnRegularFile(const QByteArray &path, int flags, int mode, QString *why);

// True for a file owner that may be trusted: the user running the program, or root.
bool isTrustedOwner(uint uid);

} // namespace safefile
