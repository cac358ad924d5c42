#include "record/file_system.h"

#include "base/safe_file.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <cerrno>
#include <mutex>
#include <sqlite3.h>
#include <unistd.h>

#if defined(Q_OS_LINUX)
#include <sys/vfs.h>
#endif

namespace record {

bool isNetworkFileSystemType(quint64 fType)
{
    // The magic numbers of <linux/magic.h> and the file systems' own headers.
    switch (fType) {
    case 0x6969:     // NFS
    case 0x517B:     // SMB (smbfs)
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x65735546: // FUSE (sshfs, s3fs, gvfs, ...)
    case 0x5346414F: // AFS (OpenAFS)
    case 0x6B414653: // AFS (kAFS)
    case 0x73757245: // Coda
    case 0x564C:     // NCP (NetWare)
    case 0x01021997: // 9P (v9fs)
    case 0x00C36400: // Ceph
    case 0x01161970: // GFS2
    case 0x7461636F: // OCFS2
    case 0x0BD00BD0: // Lustre
    case 0x47504653: // GPFS
    case 0x013111A8: // IBRIX
    case 0x19830326: // FhGFS / BeeGFS
        return true;
    default:
        return false;
    }
}

bool isOnNetworkFileSystem(const QString &folder)
{
#if defined(Q_OS_LINUX)
    struct statfs info{};
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return isNetworkFileSystemType(static_cast<quint64>(static_cast<quint32>(info.f_type)));
#else
    Q_UNUSED(folder);
    return false;
#endif
}

namespace {

using OpenCall = int (*)(const char *, int, int);
using ReadlinkCall = ssize_t (*)(const char *, char *, size_t);

OpenCall systemOpen = nullptr;
ReadlinkCall systemReadlink = nullptr;

QMutex guardedMutex;
QHash<QByteArray, int> &guardedNames()
{
    static QHash<QByteArray, int> names; // the record's name (and its files' names) -> holders
    return names;
}

thread_local QString refusal;

const char *const Companions[] = {"", "-wal", "-shm", "-journal"};

bool isGuarded(const char *path)
{
    QMutexLocker lock(&guardedMutex);
    return guardedNames().contains(QByteArray(path));
}

int guardedOpen(const char *path, int flags, int mode)
{
    if (!isGuarded(path))
        return systemOpen(path, flags, mode);
    QString why;
    const int fd = safefile::openOwnRegularFile(QByteArray(path), flags, mode, &why);
    if (fd < 0 && !why.isEmpty()) {
        const int saved = errno;
        refusal = QStringLiteral("%1: %2").arg(QFile::decodeName(path), why);
        errno = saved;
    }
    return fd;
}

// SQLite resolves the links of a database's name itself; the record's
// links were followed by the rules before SQLite got the name, so a link
// there now was put in its place meanwhile.
ssize_t guardedReadlink(const char *path, char *buffer, size_t size)
{
    if (!isGuarded(path))
        return systemReadlink(path, buffer, size);
    refusal = QStringLiteral("%1: %2").arg(QFile::decodeName(path),
                                           QStringLiteral("it became a symbolic link while being opened"));
    errno = EACCES;
    return -1;
}

void installGuard()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        sqlite3_vfs *vfs = sqlite3_vfs_find("unix");
        if (!vfs || vfs->iVersion < 3 || !vfs->xGetSystemCall || !vfs->xSetSystemCall)
            qFatal("SQLite's unix VFS cannot take the record's rules");
        systemOpen = reinterpret_cast<OpenCall>(vfs->xGetSystemCall(vfs, "open"));
        systemReadlink = reinterpret_cast<ReadlinkCall>(vfs->xGetSystemCall(vfs, "readlink"));
        if (!systemOpen || !systemReadlink
            || vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(guardedOpen)) != SQLITE_OK
            || vfs->xSetSystemCall(vfs, "readlink", reinterpret_cast<sqlite3_syscall_ptr>(guardedReadlink))
                   != SQLITE_OK)
            qFatal("SQLite's unix VFS cannot take the record's rules");
    });
}

} // namespace

GuardedRecordName::GuardedRecordName(const QString &file) : name_(QFile::encodeName(file))
{
    installGuard();
    QMutexLocker lock(&guardedMutex);
    for (const char *companion : Companions)
        ++guardedNames()[name_ + companion];
}

GuardedRecordName::~GuardedRecordName()
{
    if (name_.isEmpty())
        return;
    QMutexLocker lock(&guardedMutex);
    for (const char *companion : Companions) {
        const auto it = guardedNames().find(name_ + companion);
        if (it != guardedNames().end() && --*it == 0)
            guardedNames().erase(it);
    }
}

QString takeRefusal()
{
    return std::exchange(refusal, QString());
}

} // namespace record
