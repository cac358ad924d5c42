#pragma once
// Where the record lives decides how SQLite may journal it: WAL needs shared
// memory that every process using the file can map, which a network file
// system (school home folders are often NFS or SMB shares) cannot give.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace record {

// True for the statfs(2) f_type of a network or user-space file system
// (NFS, SMB/CIFS, FUSE, AFS, Coda, 9P, Ceph, ...), on which WAL is unsafe.
bool isNetworkFileSystemType(quint64 fType);

// True when `folder` lies on such a file system. False when it cannot be
// told (no statfs on this platform, or the folder does not exist).
bool isOnNetworkFileSystem(const QString &folder);

// The pupil's own record and its -wal, -shm and -journal are opened by the
// rules of the program's other files (safefile): a symbolic link only when
// it belongs to the pupil or root, only a regular file of the pupil or
// root, never a link put in its place meanwhile. SQLite opens these files
// itself, also later (its -wal and -shm); every open of this process's
// SQLite of a name held here goes through those rules, and SQLite is never
// allowed to follow a link of such a name on its own.
class GuardedRecordName {
public:
    GuardedRecordName() = default;
    // `file` is the record's name as SQLite gets it: absolute, without links.
    explicit GuardedRecordName(const QString &file);
    ~GuardedRecordName();
    GuardedRecordName(const GuardedRecordName &) = delete;
    GuardedRecordName &operator=(const GuardedRecordName &) = delete;

private:
    QByteArray name_;
};

// Why the last open of a guarded name on this thread was refused, in plain
// words with the name; empty when none was. Reading it clears it.
QString takeRefusal();

} // namespace record
