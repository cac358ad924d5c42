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

// Replaces the content of `path` (created if missing) with `bytes`.
Result saveFileSafely(const QString &path, const QByteArray &bytes);

} // namespace safefile
