#include "base/safe_file.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace safefile {

namespace {

// As many links in a row as the kernel itself follows.
constexpr int MaxLinkHops = 40;

// A temporary file of a save older than this is left over from a save that
// was killed: no save takes that long.
constexpr time_t StaleAfterSeconds = 60;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Closes and says whether the close reported an error (a delayed write error).
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

Result failure(Failure kind, const QString &error, bool unchanged = true)
{
    Result r;
    r.failure = kind;
    r.error = error;
    r.fileUnchanged = unchanged;
    return r;
}

Result notRegular()
{
    return failure(Failure::NotRegular, QStringLiteral("it is not a regular file"));
}

Result systemFailure(int err, bool unchanged = true)
{
    Failure kind = Failure::Other;
    switch (err) {
    case ENOENT:
        kind = Failure::Missing;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        kind = Failure::NoPermission;
        break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        kind = Failure::NoSpace;
        break;
    case ENXIO: // a pipe without a reader, a device without its hardware
    case ENODEV:
        return notRegular();
    default:
        break;
    }
    return failure(kind, qt_error_string(err), unchanged);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name of the file itself: `start`, or where its symbolic links lead.
// Each link must belong to the user running the program or to root; in a
// folder that others may write, a link of theirs could point anywhere. The
// links are followed here, one by one, and the file at the end is then
// opened without following links, so a link swapped in meanwhile makes the
// open fail instead of leading elsewhere. `exists` is false when nothing is
// at the end (a new file is to be created there).
Result resolve(const QByteArray &start, QByteArray *name, struct stat *st, bool *exists)
{
    QByteArray path = start;
    for (int hop = 0;; ++hop) {
        if (::lstat(path.constData(), st) != 0) {
            if (errno != ENOENT)
                return systemFailure(errno);
            *name = path;
            *exists = false;
            return {};
        }
        if (!S_ISLNK(st->st_mode)) {
            *name = path;
            *exists = true;
            return {};
        }
        if (!isTrustedOwner(st->st_uid))
            return failure(Failure::ForeignLink,
                           path == start ? QStringLiteral("it is a symbolic link that belongs to another user")
                                         : QStringLiteral("it leads to %1, a symbolic link that belongs to another user")
                                               .arg(QFile::decodeName(path)));
        if (hop == MaxLinkHops)
            return systemFailure(ELOOP);
        QByteArray target(PATH_MAX + 1, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length < 0)
            return systemFailure(errno);
        if (length >= target.size())
            return systemFailure(ENAMETOOLONG);
        target.truncate(length);
        // A relative target is relative to the link's own folder.
        if (!target.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            if (slash >= 0)
                target.prepend(path.left(slash + 1));
        }
        path = target;
    }
}

QByteArray folderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
}

// Writes all of `bytes` from the start of the file; returns 0 or the error,
// and in `written` how much reached the file.
int writeAll(int fd, const QByteArray &bytes, qint64 *written)
{
    *written = 0;
    while (*written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + *written, size_t(bytes.size() - *written), off_t(*written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        *written += n;
    }
    return 0;
}

Result foreignFile()
{
    return failure(Failure::ForeignFile, QStringLiteral("it is a file that belongs to another user"));
}

// The name of a temporary file of a save of `name`, without its random part
// (a base-36 number).
QByteArray temporaryPrefix(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return '.' + name.mid(slash + 1) + '.';
}

bool isRandomPart(const char *text)
{
    qsizetype length = 0;
    for (; text[length] != '\0'; ++length) {
        const char c = text[length];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) || length >= 13)
            return false;
    }
    return length > 0;
}

// Removes the temporary files of saves of `name` that were killed before
// their rename: only this user's own regular files of exactly that pattern,
// and only old ones (a save running in a second copy keeps its file).
void removeStaleTemporaries(const QByteArray &name)
{
    const QByteArray folder = folderOf(name);
    const QByteArray prefix = temporaryPrefix(name);
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        if (::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0
            || !isRandomPart(entry->d_name + prefix.size()))
            continue;
        struct stat st{};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime + StaleAfterSeconds < now)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file beside `name`, open for writing, created with `mode` (less the
// user's umask).
int createBeside(const QByteArray &name, mode_t mode, QByteArray *tempName)
{
    const qsizetype slash = name.lastIndexOf('/');
    for (int attempt = 0; attempt < 100; ++attempt) {
        *tempName = name.left(slash + 1) + temporaryPrefix(name)
                    + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(tempName->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the new file the old one's owner, group and permissions; false when
// that is not possible for this user.
bool takeOver(int fd, const struct stat &old)
{
    struct stat now{};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After fchown, which clears the set-id bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0)
        return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == (old.st_mode & 07777);
}

void syncFolder(const QByteArray &name)
{
    Fd folder(::open(folderOf(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

// Rewrites the regular file `name` in its own inode: over the old content
// first, then cut to length, so that a file that does not grow needs no new
// room on the disk.
Result rewriteInPlace(const QByteArray &name, const QByteArray &bytes)
{
    Fd fd(::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid())
        return errno == ELOOP ? notRegular() : systemFailure(errno);
    struct stat st{};
    if (::fstat(fd.get(), &st) != 0)
        return systemFailure(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular();
    qint64 written = 0;
    if (const int err = writeAll(fd.get(), bytes, &written))
        return systemFailure(err, written == 0);
    if (::ftruncate(fd.get(), off_t(bytes.size())) != 0 || ::fsync(fd.get()) != 0)
        return systemFailure(errno, false);
    if (const int err = fd.close())
        return systemFailure(err, false);
    return {};
}

// Writes `bytes` into the open new file `temp` and renames it to `name`.
Result finishAndRename(Fd &fd, const QByteArray &temp, const QByteArray &name, const QByteArray &bytes)
{
    qint64 written = 0;
    int err = writeAll(fd.get(), bytes, &written);
    if (!err && ::fsync(fd.get()) != 0)
        err = errno;
    if (!err)
        err = fd.close();
    if (!err && ::rename(temp.constData(), name.constData()) != 0)
        err = errno;
    if (err) {
        fd.reset();
        ::unlink(temp.constData());
        return systemFailure(err);
    }
    syncFolder(name);
    return {};
}

} // namespace

ReadResult readRegularFile(const QString &path, qint64 maxBytes)
{
    ReadResult out;
    const auto fail = [&out](const Result &r) {
        static_cast<Result &>(out) = r;
        return out;
    };
    QByteArray name;
    struct stat st{};
    bool exists = false;
    if (const Result r = resolve(QFile::encodeName(path), &name, &st, &exists); !r.ok())
        return fail(r);
    if (!exists)
        return fail(systemFailure(ENOENT));
    // The kind is known before anything is opened: a pipe or a terminal
    // would block, and opening a device can have effects of its own.
    if (!S_ISREG(st.st_mode))
        return fail(notRegular());
    Fd fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid())
        return fail(errno == ELOOP ? notRegular() : systemFailure(errno));
    struct stat opened{};
    if (::fstat(fd.get(), &opened) != 0)
        return fail(systemFailure(errno));
    if (!S_ISREG(opened.st_mode) || !sameFile(opened, st))
        return fail(notRegular());
    const qint64 limit = std::max<qint64>(0, maxBytes);
    out.bytes.resize(qsizetype(std::min<qint64>(limit, std::max<qint64>(opened.st_size, 0) + 1)));
    qint64 got = 0;
    while (got < limit) {
        if (got == out.bytes.size())
            out.bytes.resize(qsizetype(std::min<qint64>(limit, got * 2 + 4096)));
        const ssize_t n = ::read(fd.get(), out.bytes.data() + got, size_t(out.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.bytes.clear();
            return fail(systemFailure(errno));
        }
        if (n == 0)
            break;
        got += n;
    }
    out.bytes.truncate(qsizetype(got));
    return out;
}

Result saveFileSafely(const QString &path, const QByteArray &bytes, SaveRules rules)
{
    QByteArray name;
    struct stat st{};
    bool exists = false;
    if (const Result r = resolve(QFile::encodeName(path), &name, &st, &exists); !r.ok())
        return r;
    removeStaleTemporaries(name);

    QByteArray temp;
    if (!exists) {
        // The permissions any new file of this user gets.
        Fd fd(createBeside(name, 0666, &temp));
        if (!fd.valid())
            return systemFailure(errno);
        return finishAndRename(fd, temp, name, bytes);
    }
    if (!S_ISREG(st.st_mode))
        return notRegular();
    if (rules.ownFileOnly && !isTrustedOwner(st.st_uid))
        return foreignFile();
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return systemFailure(errno);

    if (rules.newFileOnly) {
        // Another name of the old file keeps the old content.
        Fd fd(createBeside(name, 0600, &temp));
        if (!fd.valid())
            return systemFailure(errno);
        if (!takeOver(fd.get(), st))
            ::fchmod(fd.get(), st.st_mode & 0777);
        return finishAndRename(fd, temp, name, bytes);
    }

    // A rename gives a new inode: only when the file has no other names and
    // no access list, and the new file can get its owner and permissions,
    // does that look the same from outside. A folder that cannot be written
    // allows no new file at all.
    const bool hasAccessList = ::lgetxattr(name.constData(), "system.posix_acl_access", nullptr, 0) >= 0;
    if (st.st_nlink == 1 && !hasAccessList) {
        // Private until it has the old file's owner and permissions.
        Fd fd(createBeside(name, 0600, &temp));
        if (fd.valid()) {
            struct stat now{};
            // Still the file looked at above (not replaced or linked meanwhile).
            if (takeOver(fd.get(), st) && ::lstat(name.constData(), &now) == 0 && sameFile(now, st)
                && now.st_nlink == 1)
                return finishAndRename(fd, temp, name, bytes);
            fd.reset();
            ::unlink(temp.constData());
        }
    }
    return rewriteInPlace(name, bytes);
}

Result resolveName(const QString &path, bool ownFileOnly, QString *resolved, bool *exists)
{
    QByteArray name;
    struct stat st{};
    bool there = false;
    if (const Result r = resolve(QFile::encodeName(path), &name, &st, &there); !r.ok())
        return r;
    if (resolved)
        *resolved = QFile::decodeName(name);
    if (exists)
        *exists = there;
    if (ownFileOnly && there && !S_ISREG(st.st_mode))
        return notRegular();
    if (ownFileOnly && there && !isTrustedOwner(st.st_uid))
        return foreignFile();
    return {};
}

int openOwnRegularFile(const QByteArray &path, int flags, int mode, QString *why)
{
    const auto refuse = [why](const Result &r) {
        if (why)
            *why = r.error;
        errno = EACCES;
        return -1;
    };
    QByteArray name;
    struct stat st{};
    bool exists = false;
    if (const Result r = resolve(path, &name, &st, &exists); !r.ok())
        return r.failure == Failure::Missing ? (errno = ENOENT, -1) : refuse(r);
    if (exists && !S_ISREG(st.st_mode))
        return refuse(notRegular());
    if (exists && !isTrustedOwner(st.st_uid))
        return refuse(foreignFile());
    const int fd = ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0)
        return errno == ELOOP ? refuse(notRegular()) : -1;
    struct stat opened{};
    const bool same = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && (!exists || sameFile(opened, st));
    if (!same || !isTrustedOwner(opened.st_uid)) {
        ::close(fd);
        return refuse(same ? foreignFile() : notRegular());
    }
    if (!(flags & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool isTrustedOwner(uint uid)
{
    return uid == ::geteuid() || uid == 0;
}

} // namespace safefile
