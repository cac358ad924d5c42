#pragma once
// Where the record lives decides how SQLite may journal it: WAL needs shared
// memory that every process using the file can map, which a network file
// system (school home folders are often NFS or SMB shares) cannot give.

#include <QString>
#include <QtGlobal>

namespace record {

// True for the statfs(2) f_type of a network or user-space file system
// (NFS, SMB/CIFS, FUSE, AFS, Coda, 9P, Ceph, ...), on which WAL is unsafe.
bool isNetworkFileSystemType(quint64 fType);

// True when `folder` lies on such a file system. False when it cannot be
// told (no statfs on this platform, or the folder does not exist).
bool isOnNetworkFileSystem(const QString &folder);

} // namespace record
