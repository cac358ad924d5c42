#include "record/file_system.h"

#include <QFile>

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

} // namespace record
