// The settings file: what each file content reads as, what is written, that
// a failed write leaves the old file alone, and what the name may lead to on
// a real system (shared folders, links, pipes, devices).

#include "base/program_state.h"
#include "base/settings_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <optional>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

// Feeds settingsfile byte strings, files and file system arrangements and compares what is read,
// what lands on disk and which safefile::Failure is reported. The larger tests build a temporary
// folder, change owners, modes or links, run a read and a save, and then look at the result with
// statOf() and readBytes(), independently of settingsfile. AsUser, OpenAgain and PipeFeeder clean
// up in their destructors, because a failed QVERIFY or QCOMPARE returns from the test in the
// middle. Arrangements that need files of another account are made as root and passed over
// otherwise.
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(safefile::Failure)

enum class FileCase {
    ReadOnlyFolder,
    ReadOnlyFolderAndFile,
    HardLink,
    Permissions,
    Owner,
    // Differs from Owner in who saves: here a third account that may write the file but cannot
    // give files away, there root, which can.
    OthersFileInSharedFolder,
    DeviceLink,
    Fifo,
    ForeignLink,
    ForeignLinkInChain,
    OwnLink,
    ByteOrderMark,
};
// QTest columns keep their values in a QVariant, which needs the type as a metatype.
Q_DECLARE_METATYPE(FileCase)

namespace {
// Compared as a whole after a failed read, so a single value left over from the file would show.
const Settings Defaults{0, 0, 4000, QStringLiteral("English")};

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // QFile flushes and closes in its destructor, so a caller may stat or read the file right
    // after the call.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // A marker text and not empty bytes, so that a missing or locked file is not mistaken for an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Another account (nobody) and a third one, for the cases that need files of
// other users; only root can make them.
constexpr uid_t Pupil = 65534;
constexpr uid_t Classmate = 65533;

struct stat statOf(const QString &path)
{
    struct stat st{};
    // lstat() describes a link itself, not its target, which the link cases depend on. For a name
    // that does not exist the mode is 0, so S_ISLNK and S_ISFIFO are false.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

// Runs the code of its scope as another user (root only; a no-op for the
// user running the test).
class AsUser {
public:
    explicit AsUser(uid_t uid) : active_(uid != ::geteuid())
    {
        // The group goes first, because after seteuid() the process no longer has root's right to
        // change it. The number serves as user and as group id. Going on as the wrong user would
        // make the later checks worthless, hence qFatal.
        if (active_ && (::setegid(uid) != 0 || ::seteuid(uid) != 0))
            qFatal("cannot act as user %u", unsigned(uid));
    }
    ~AsUser()
    {
        // The reverse order: root's user id must be back before the group can be changed. The
        // return works because seteuid() leaves the saved user id at root.
        if (active_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot return to root");
    }

private:
    bool active_;
};

// An access list in the kernel's own form (what setfacl writes): the owner
// and the given user may read and write, group and others read.
QByteArray accessList(uid_t user)
{
    QByteArray acl;
    const auto put = [&acl](quint32 value, int bytes) {
        // Lowest byte first: put(2, 4) appends 02 00 00 00 and put(6, 2) appends 06 00.
        for (int i = 0; i < bytes; ++i)
            acl += char((value >> (8 * i)) & 0xff);
    };
    put(2, 4); // version
    // The kernel wants the tags in this order, the named user between owner and group. A
    // permission adds up read 4 and write 2; 0xffffffff is the id of entries that name nobody.
    const struct {
        quint16 tag, perm;
        quint32 id;
    } entries[] = {
        {0x01, 6, 0xffffffff}, // owner: rw
        {0x02, 6, user},       // that user: rw
        {0x04, 4, 0xffffffff}, // group: r
        {0x10, 6, 0xffffffff}, // mask: rw
        {0x20, 4, 0xffffffff}, // others: r
    };
    for (const auto &e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return acl;
}

QByteArray accessListOf(const QString &path)
{
    // Room to spare for accessList(), which is 4 + 5 * 8 = 44 bytes. A failed call, as for a file
    // without a list, gives an empty array.
    QByteArray acl(256, '\0');
    const ssize_t n = ::lgetxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", acl.data(), acl.size());
    return n < 0 ? QByteArray() : acl.left(n);
}

// Gives a folder back its permissions, so that the temporary folder can be removed.
struct OpenAgain {
    QString folder;
    // Runs even when a check fails and the test returns early. An ordinary user could not delete
    // the entries of a folder left at 0555. An empty name means there is nothing to undo.
    ~OpenAgain()
    {
        if (!folder.isEmpty())
            ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
};

// Feeds a reader that waits in open() on the pipe `path` with these bytes; a
// reader that never opens the pipe leaves it alone.
class PipeFeeder {
public:
    // The thread works on its own copies of the name and the bytes, so the arguments may go away
    // at once.
    PipeFeeder(const QString &path, const QByteArray &bytes)
        : thread_([this, name = QFile::encodeName(path), bytes] {
              const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
              while (!stop_ && std::chrono::steady_clock::now() < until) {
                  // With O_NONBLOCK, opening a FIFO for writing fails while nobody has it open for
                  // reading. Success therefore means that a reader is there; until then the loop
                  // tries again every 10 ms.
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      [[maybe_unused]] const ssize_t n = ::write(fd, bytes.constData(), size_t(bytes.size()));
                      ::close(fd);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    ~PipeFeeder()
    {
        // Destroying a std::thread that is still joinable ends the program, so the loop is told to
        // stop and then waited for.
        stop_ = true;
        thread_.join();
    }

private:
    // Declared before thread_, since members are made in this order and the thread reads the flag
    // as soon as it starts.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
} // namespace

// Goes from pure parsing through single reads and writes to arrangements of owners, modes and
// links. Tests that depend on the account ask geteuid() themselves, so the same program runs as
// root and as an ordinary user.
class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Settings>("expected");

        // The common result of the rows that spell the same four values with other separators,
        // spaces and quotes.
        const Settings german{1, -1, 4000, QStringLiteral("German")};
        QTest::newRow("the four lines a first run writes") << QByteArray("0\r\n0\r\n4000\r\n\"English\"\r\n") << Defaults;
        QTest::newRow("marks, sound, German") << QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\n") << german;
        QTest::newRow("delay 2500") << QByteArray("1\r\n-1\r\n2500\r\n\"German\"\r\n")
                                    << Settings{1, -1, 2500, QStringLiteral("German")};
        QTest::newRow("LF-only lines") << QByteArray("1\n-1\n4000\n\"German\"\n") << german;
        QTest::newRow("CR-only lines") << QByteArray("1\r-1\r4000\r\"German\"\r") << german;
        QTest::newRow("commas") << QByteArray("1,-1,4000,\"German\"") << german;
        QTest::newRow("commas and line ends mixed") << QByteArray("1,-1\r\n4000,\"German\"\r\n") << german;
        QTest::newRow("leading spaces skipped") << QByteArray("  1\r\n -1\r\n\t4000\r\n   \"German\"\r\n") << german;
        QTest::newRow("no line end after the fourth") << QByteArray("1\r\n-1\r\n4000\r\n\"German\"") << german;
        QTest::newRow("language without quotes") << QByteArray("1\r\n-1\r\n4000\r\nGerman\r\n") << german;
        QTest::newRow("quoted field keeps commas and spaces")
            << QByteArray("0\r\n0\r\n4000\r\n\" Lat, in \"\r\n") << Settings{0, 0, 4000, QStringLiteral(" Lat, in ")};
        // The closing quote ends the field and the rest of the line is dropped, so the language is
        // Latin and not Latinjunk.
        QTest::newRow("text after the closing quote ignored")
            << QByteArray("0\r\n0\r\n4000\r\n\"Latin\"junk\r\n") << Settings{0, 0, 4000, QStringLiteral("Latin")};
        QTest::newRow("fifth line ignored") << QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\nabc\r\n") << german;
        QTest::newRow("Spanish kept as read") << QByteArray("0\r\n0\r\n4000\r\n\"Spanish\"\r\n")
                                              << Settings{0, 0, 4000, QStringLiteral("Spanish")};
        // Numbers that fit 16 bits are not checked for sense: a delay of -7 and an empty language
        // come through.
        QTest::newRow("values the program never writes are kept")
            << QByteArray("5\r\n3\r\n-7\r\n\"\"\r\n") << Settings{5, 3, -7, QString()};
        QTest::newRow("16-bit limits") << QByteArray("-32768\r\n32767\r\n0\r\n\"Latin\"\r\n")
                                       << Settings{-32768, 32767, 0, QStringLiteral("Latin")};

        // Every failure gives all four defaults, never a mixture.
        QTest::newRow("empty file") << QByteArray() << Defaults;
        // Three good values are not enough: without a language the 1, -1 and 2500 are dropped as
        // well.
        QTest::newRow("three lines") << QByteArray("1\r\n-1\r\n2500\r\n") << Defaults;
        QTest::newRow("three lines, no end") << QByteArray("1\r\n-1\r\n2500") << Defaults;
        QTest::newRow("not a number") << QByteArray("abc\r\n-1\r\n2500\r\n\"German\"\r\n") << Defaults;
        // 40000 is beyond 32767, the top of the 16-bit range, and is neither wrapped nor clipped.
        QTest::newRow("out of 16-bit range") << QByteArray("1\r\n-1\r\n40000\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("below 16-bit range") << QByteArray("1\r\n-1\r\n-32769\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("a fraction") << QByteArray("1\r\n-1\r\n1.5\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("an empty number") << QByteArray("1\r\n\r\n4000\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("a lone minus") << QByteArray("1\r\n-\r\n4000\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("a huge number") << QByteArray("1\r\n-1\r\n99999999999999999999\r\n\"German\"\r\n") << Defaults;
        // The length is given because the data contains zero bytes, which would end it as a C
        // string.
        QTest::newRow("binary") << QByteArray("\x00\xff\x13\x10\x80\x7f\x00\x01", 8) << Defaults;
    }

    void parse()
    {
        QFETCH(QByteArray, content);
        QFETCH(Settings, expected);
        QCOMPARE(settingsfile::parse(content), expected);
    }

    void formatWritesFourCrlfLines()
    {
        // The last line ends in CR LF too. The quotes let commas and leading spaces in a language
        // survive the next read.
        QCOMPARE(settingsfile::format({1, -1, 4000, QStringLiteral("German")}),
                 QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\n"));
        QCOMPARE(settingsfile::format(Defaults), QByteArray("0\r\n0\r\n4000\r\n\"English\"\r\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::newRow("defaults") << Defaults;
        QTest::newRow("Latin") << Settings{1, -1, 8000, QStringLiteral("Latin")};
        QTest::newRow("extremes") << Settings{-32768, 32767, -1, QStringLiteral("Spanish")};
        // A language that begins with a byte-order mark keeps it.
        QTest::newRow("mark inside the quotes") << Settings{1, 1, 1, QString(QChar(0xFEFF)) + QStringLiteral("1")};
    }

    void roundTrip()
    {
        QFETCH(Settings, settings);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        const safefile::Result saved = settingsfile::write(settings, path);
        QVERIFY2(saved.ok(), qPrintable(saved.error));
        QCOMPARE(readBytes(path), settingsfile::format(settings));
        QCOMPARE(settingsfile::read(path), settings);
        // A new file gets the permissions of any new file of the user.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // umask() tells the old mask only by setting a new one, hence the pair of calls above.
        // With a mask of 022 the expected mode is 0644.
        QCOMPARE(statOf(path).st_mode & 07777, 0666 & ~mask);
    }

    void fifthLineIsNotWrittenBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        writeBytes(path, "1\r\n-1\r\n4000\r\n\"German\"\r\nextra\r\n");
        // Reading ignores the fifth line, so the save has just four values to write and the extra
        // text goes.
        QVERIFY(settingsfile::write(settingsfile::read(path), path).ok());
        QCOMPARE(readBytes(path), QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\n"));
    }

    void missingOrDirectoryReadsAsDefaults()
    {
        QTemporaryDir dir;
        QCOMPARE(settingsfile::read(dir.filePath(QStringLiteral("quintaro.ini"))), Defaults);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quintaro.ini")));
        QCOMPARE(settingsfile::read(dir.filePath(QStringLiteral("quintaro.ini"))), Defaults);
    }

    void unreadableFileReadsAsDefaults()
    {
        // Root reads a file whatever its permission bits say, so taking the read right away would
        // prove nothing.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        writeBytes(path, "1\r\n-1\r\n4000\r\n\"German\"\r\n");
        // Leaves the write bit alone, mode 0200. The content is valid, so German settings in the
        // result would mean that the file was read.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        QCOMPARE(settingsfile::read(path), Defaults);
    }

    void loadSettingsReplacesAllFourValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        ProgramState state;
        // Four values that differ from the defaults, so that a field left as it was fails its
        // check below.
        state.vowelLengthFlag = 1;
        state.soundOn = -1;
        state.delayFactor = 123;
        state.uiLanguage = QStringLiteral("Latin");
        writeBytes(path, "1\r\n-1\r\n2500\r\n"); // short: the three values read are dropped too
        loadSettings(state, path);
        QCOMPARE(state.vowelLengthFlag, qint16(0));
        QCOMPARE(state.soundOn, qint16(0));
        QCOMPARE(state.delayFactor, qint16(4000));
        QCOMPARE(state.uiLanguage, QStringLiteral("English"));
    }

    void failedWriteLeavesOldFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("directory of that name") << QStringLiteral("directory");
        QTest::newRow("no room left (file size limit)") << QStringLiteral("full");
    }

    void failedWriteLeavesOldFile()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        const QByteArray old("1\r\n-1\r\n2500\r\n\"Latin\"\r\n");
        // A folder in place of the file can neither be opened for writing nor be replaced by
        // renaming a file over it.
        if (obstacle == QLatin1String("directory"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quintaro.ini")));
        else
            writeBytes(path, old);
        safefile::Result written;
        if (obstacle == QLatin1String("full")) {
            // A file size limit makes every write beyond a few bytes fail, as on a full disk.
            ::signal(SIGXFSZ, SIG_IGN);
            // At the limit SIGXFSZ would kill the process; ignored, it leaves the write to fail
            // with an error that can be reported.
            rlimit saved{};
            ::getrlimit(RLIMIT_FSIZE, &saved);
            rlimit tiny = saved;
            // The soft limit alone goes down, since an ordinary user may raise it again up to the
            // hard limit. The new content has 23 bytes, so 4 are too few.
            tiny.rlim_cur = 4;
            ::setrlimit(RLIMIT_FSIZE, &tiny);
            // No check stands between the two setrlimit() calls: an early return would leave the
            // limit on the whole process, its log output included.
            written = settingsfile::write({0, 0, 4000, QStringLiteral("English")}, path);
            ::setrlimit(RLIMIT_FSIZE, &saved);
        } else {
            written = settingsfile::write({0, 0, 4000, QStringLiteral("English")}, path);
        }
        QVERIFY(!written.ok());
        QVERIFY(!written.error.isEmpty());
        QVERIFY(written.fileUnchanged);
        if (obstacle == QLatin1String("directory"))
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readBytes(path), old);
    }

    // What the name quintaro.ini may be on a real system, read at start-up and
    // saved at Exit. Old content: Latin settings; the save writes German ones.
    void fileCases_data()
    {
        // The arrangement, the settings a read must return, and the reasons that the read and the
        // save must report.
        QTest::addColumn<FileCase>("kind");
        QTest::addColumn<Settings>("readsAs");
        QTest::addColumn<safefile::Failure>("readFailure");
        QTest::addColumn<safefile::Failure>("saveFailure");
        using F = safefile::Failure;
        const Settings latin{0, 0, 4000, QStringLiteral("Latin")};
        QTest::newRow("writable file in a read-only folder: written in place")
            << FileCase::ReadOnlyFolder << latin << F::None << F::None;
        // The one row where reading and saving part ways: the bits allow a read but no rewrite in
        // place, and the folder allows no new file.
        QTest::newRow("read-only file in a read-only folder: refused")
            << FileCase::ReadOnlyFolderAndFile << latin << F::None << F::NoPermission;
        QTest::newRow("hard link stays shared") << FileCase::HardLink << latin << F::None << F::None;
        QTest::newRow("permissions and access list kept") << FileCase::Permissions << latin << F::None << F::None;
        QTest::newRow("owner kept (root saving a pupil's file)") << FileCase::Owner << latin << F::None << F::None;
        QTest::newRow("owner that cannot be given: written in place")
            << FileCase::OthersFileInSharedFolder << latin << F::None << F::None;
        QTest::newRow("link to a device: unreadable, left alone")
            << FileCase::DeviceLink << Defaults << F::NotRegular << F::NotRegular;
        QTest::newRow("FIFO: never waited for, left alone")
            << FileCase::Fifo << Defaults << F::NotRegular << F::NotRegular;
        QTest::newRow("link of another user: not followed")
            << FileCase::ForeignLink << Defaults << F::ForeignLink << F::ForeignLink;
        QTest::newRow("own link to a link of another user: not followed")
            << FileCase::ForeignLinkInChain << Defaults << F::ForeignLink << F::ForeignLink;
        QTest::newRow("own link followed, stays a link") << FileCase::OwnLink << latin << F::None << F::None;
        QTest::newRow("byte-order mark skipped, never written")
            << FileCase::ByteOrderMark << latin << F::None << F::None;
    }

    void fileCases()
    {
        QFETCH(FileCase, kind);
        QFETCH(Settings, readsAs);
        QFETCH(safefile::Failure, readFailure);
        QFETCH(safefile::Failure, saveFailure);
        const bool root = ::geteuid() == 0;
        // These four need chown to another account. The read-only folder cases do without it: an
        // ordinary user running the test plays the pupil.
        const bool otherAccount = kind == FileCase::Owner || kind == FileCase::OthersFileInSharedFolder
                                  || kind == FileCase::ForeignLink || kind == FileCase::ForeignLinkInChain;
        if (!root && otherAccount)
            QSKIP("only root can give a file to another user");

        const QByteArray old("0\r\n0\r\n4000\r\n\"Latin\"\r\n");
        // Differs from the old content in all four values, so a save that changes just some of
        // them is seen.
        const Settings german{1, -1, 2500, QStringLiteral("German")};
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QCOMPARE(::chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0); // other users may look in
        const QDir dir(tmp.path());
        const auto c = [](const QString &p) { return QFile::encodeName(p); };
        QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        const QString classFolder = dir.filePath(QStringLiteral("class"));
        const QString other = dir.filePath(QStringLiteral("other.ini")); // a second name or a link's target
        // The account that does the save, changed by some cases below. The read runs as the test's
        // own user.
        uid_t saver = ::geteuid();
        // Declared after tmp and so destroyed before it: the folder is writable again when
        // QTemporaryDir removes it.
        OpenAgain reopen;

        switch (kind) {
        case FileCase::ReadOnlyFolder:
        case FileCase::ReadOnlyFolderAndFile:
            // A prepared file in a folder of the school's: the pupil may write
            // the file (or not), never the folder.
            QVERIFY(dir.mkdir(QStringLiteral("class")));
            path = classFolder + QStringLiteral("/quintaro.ini");
            writeBytes(path, old);
            QCOMPARE(::chmod(c(path).constData(), kind == FileCase::ReadOnlyFolder ? 0644 : 0444), 0);
            // Permission bits do not hold root back, so as root the file goes to the pupil and the
            // save runs under that account. The folder stays root's.
            if (root) {
                QCOMPARE(::chown(c(path).constData(), Pupil, Pupil), 0);
                saver = Pupil;
            }
            // Set after the file is there, since an ordinary user could not create it in a 0555
            // folder.
            QCOMPARE(::chmod(c(classFolder).constData(), 0555), 0);
            reopen.folder = classFolder;
            break;
        case FileCase::HardLink:
            writeBytes(path, old);
            // A second name for the same inode. Renaming a new file over path would leave the old
            // content under the other name.
            QCOMPARE(::link(c(path).constData(), c(other).constData()), 0);
            break;
        case FileCase::Permissions: {
            // The teacher's account may write the pupil's file too.
            writeBytes(path, old);
            QCOMPARE(::chmod(c(path).constData(), 0640), 0);
            const QByteArray acl = accessList(Pupil);
            // Setting the list also sets the mode from it: owner 6, the group digit from the mask
            // 6, others 4. So 0640 becomes 0664, and that is the mode the save must keep.
            if (::lsetxattr(c(path).constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
                QSKIP("this file system keeps no access lists");
            break;
        }
        case FileCase::Owner:
            writeBytes(path, old);
            // The saver stays root, so a file newly made by the save would belong to root unless
            // it is given to the pupil.
            QCOMPARE(::chown(c(path).constData(), Pupil, Pupil), 0);
            break;
        case FileCase::OthersFileInSharedFolder:
            // A classmate may write the pupil's file and the folder, but cannot
            // give a new file the pupil as its owner.
            QVERIFY(dir.mkdir(QStringLiteral("class")));
            // The mode of a new folder is cut by the umask, that of chmod() is not, so 0777 takes
            // a second step.
            QCOMPARE(::chmod(c(classFolder).constData(), 0777), 0);
            path = classFolder + QStringLiteral("/quintaro.ini");
            writeBytes(path, old);
            QCOMPARE(::chown(c(path).constData(), Pupil, Pupil), 0);
            QCOMPARE(::chmod(c(path).constData(), 0666), 0);
            saver = Classmate;
            break;
        case FileCase::DeviceLink:
            // Root gets a null device of its own, so that a fault destroys
            // nothing of the system's.
            if (root)
                QCOMPARE(::mknod(c(other).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
            // The target is the first argument, the link's name the second. An ordinary user
            // cannot make device nodes and links to the system's own.
            QVERIFY(QFile::link(root ? other : QStringLiteral("/dev/null"), path));
            break;
        case FileCase::Fifo:
            // Without a writer, a plain blocking open() for reading would wait on this pipe, which
            // is why the read below gets a PipeFeeder.
            QCOMPARE(::mkfifo(c(path).constData(), 0644), 0);
            break;
        case FileCase::ForeignLink:
            // A class folder every pupil may write (no sticky bit); another
            // user has put a link there that points to the pupil's own file.
            QVERIFY(dir.mkdir(QStringLiteral("class")));
            QCOMPARE(::chmod(c(classFolder).constData(), 0777), 0);
            path = classFolder + QStringLiteral("/quintaro.ini");
            // Valid settings that differ from the defaults: if the link were followed, the read
            // would give a delay of 1234 and the row would fail.
            writeBytes(other, settingsfile::format({1, 0, 1234, QStringLiteral("German")}));
            QCOMPARE(::symlink("../other.ini", c(path).constData()), 0);
            // lchown() changes the link itself; chown() would follow it and hand over the target.
            QCOMPARE(::lchown(c(path).constData(), Pupil, Pupil), 0);
            break;
        case FileCase::ForeignLinkInChain: {
            // The pupil's own link leads to a link another user put there.
            const QString hop = dir.filePath(QStringLiteral("hop"));
            writeBytes(other, settingsfile::format({1, 0, 1234, QStringLiteral("German")}));
            QCOMPARE(::symlink("other.ini", c(hop).constData()), 0);
            QCOMPARE(::lchown(c(hop).constData(), Pupil, Pupil), 0);
            // path leads to hop and hop to other.ini, and only hop is foreign, so looking at the
            // owner of the first link is not enough.
            QCOMPARE(::symlink("hop", c(path).constData()), 0);
            break;
        }
        case FileCase::OwnLink:
            writeBytes(other, old);
            QCOMPARE(::symlink("other.ini", c(path).constData()), 0);
            break;
        case FileCase::ByteOrderMark:
            writeBytes(path, "\xEF\xBB\xBF" + old);
            break;
        }
        // Taken once the arrangement is complete, so inode, mode and owner are those the save
        // finds.
        const struct stat before = statOf(path);
        const QByteArray otherBefore = readBytes(other);

        // Start-up.
        safefile::ReadResult read;
        {
            // If the read did wait on the pipe, the feeder would release it with German settings,
            // and the comparison with the defaults would fail instead of the test hanging. The
            // block ends the feeder's thread before AsUser changes the user.
            std::optional<PipeFeeder> feeder;
            if (kind == FileCase::Fifo)
                feeder.emplace(path, settingsfile::format(german));
            QCOMPARE(settingsfile::read(path), readsAs);
            // settingsfile::read() returns settings without a reason, so the failure is fetched
            // separately.
            read = safefile::readRegularFile(path, 1024);
        }

        // Exit.
        safefile::Result saved;
        {
            // The block limits the other account to the save; the checks after it run as the
            // test's own user again.
            AsUser as(saver);
            saved = settingsfile::write(german, path);
        }
        const struct stat after = statOf(path);
        const QByteArray written = settingsfile::format(german);
        switch (kind) {
        case FileCase::ReadOnlyFolder:
            QCOMPARE(readBytes(path), written);
            // The same inode shows a rewrite in place, as no new file can be made in this folder.
            QCOMPARE(after.st_ino, before.st_ino);
            break;
        case FileCase::ReadOnlyFolderAndFile:
            QCOMPARE(readBytes(path), old);
            break;
        case FileCase::HardLink:
            QCOMPARE(readBytes(other), written);
            // The same inode and still two names: the save went into the shared file and did not
            // split the pair.
            QCOMPARE(after.st_ino, statOf(other).st_ino);
            QCOMPARE(after.st_nlink, nlink_t(2));
            break;
        case FileCase::Permissions:
            QCOMPARE(readBytes(path), written);
            QCOMPARE(accessListOf(path), accessList(Pupil));
            QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
            break;
        case FileCase::Owner:
        case FileCase::OthersFileInSharedFolder:
            QCOMPARE(readBytes(path), written);
            // Still the pupil's, although root or the classmate did the save.
            QCOMPARE(after.st_uid, Pupil);
            QCOMPARE(after.st_gid, gid_t(Pupil));
            QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
            break;
        case FileCase::DeviceLink: {
            // The earlier lstat() shows the link, stat() here follows it. Together they show that
            // neither the link nor the device was replaced by a regular file.
            QVERIFY(S_ISLNK(after.st_mode));
            struct stat device{};
            QCOMPARE(::stat(c(path).constData(), &device), 0);
            QVERIFY(S_ISCHR(device.st_mode));
            break;
        }
        case FileCase::Fifo:
            QVERIFY(S_ISFIFO(after.st_mode));
            break;
        case FileCase::ForeignLink:
        case FileCase::ForeignLinkInChain:
            // The target is untouched and the link still there: the save neither wrote through the
            // link nor put a file in its place.
            QCOMPARE(readBytes(other), otherBefore);
            QVERIFY(S_ISLNK(after.st_mode));
            break;
        case FileCase::OwnLink:
            QVERIFY(S_ISLNK(after.st_mode));
            QCOMPARE(readBytes(other), written);
            break;
        case FileCase::ByteOrderMark:
            QCOMPARE(readBytes(path), written);
            break;
        }
        QCOMPARE(read.failure, readFailure);
        // Compared from the end, because in the byte-order mark case the raw bytes may begin with
        // the three bytes of the mark.
        if (readFailure == safefile::Failure::None)
            QVERIFY(read.bytes.endsWith(old));
        QCOMPARE(saved.failure, saveFailure);
        if (saveFailure != safefile::Failure::None) {
            QVERIFY(!saved.error.isEmpty());
            QVERIFY(saved.fileUnchanged);
        }
    }

    // A rewrite in place (the folder cannot be written) of a file that had
    // more: nothing of the old content is left after the new.
    void inPlaceRewriteThatGetsShorter()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("class"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0);
        const QString path = folder + QStringLiteral("/quintaro.ini");
        // Far longer than the 23 bytes that replace it; without a truncation the old tail would
        // stay in the file.
        writeBytes(path, "0\r\n0\r\n4000\r\n\"Latin\"\r\n\"a fifth line that a teacher's tool wrote\"\r\n");
        const bool root = ::geteuid() == 0;
        if (root)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), Pupil, Pupil), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        OpenAgain reopen{folder};
        const ino_t before = statOf(path).st_ino;
        const Settings english{0, 0, 4000, QStringLiteral("English")};
        safefile::Result saved;
        {
            // An ordinary user passes the id already in effect, which makes AsUser do nothing.
            AsUser as(root ? Pupil : ::geteuid());
            saved = settingsfile::write(english, path);
        }
        QVERIFY2(saved.ok(), qPrintable(saved.error));
        QCOMPARE(statOf(path).st_ino, before);
        QCOMPARE(readBytes(path), settingsfile::format(english));
    }

    // Temporary files of saves that were killed before their rename: the
    // next save removes the program's own old ones, nothing else.
    void staleTemporaryFilesRemoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        const struct {
            const char *name;
            // Becomes the modification time of the file. The rows need the cut-off between a
            // running and a killed save to lie between 5 and 120 seconds.
            int ageSeconds;
            bool otherUser;
            bool removed;
        } files[] = {
            {".quintaro.ini.1x3kq9", 120, false, true},     // left by a killed save
            {".quintaro.ini.zz", 3600 * 24, false, true},   // left long ago
            {".quintaro.ini.2b7", 5, false, false},          // a save running now
            {".quintaro.ini.4k8", 120, true, false},         // another user's
            {".quintaro.ini.Notes", 120, false, false},     // not a name of ours
            {".quintaro.ini.4k8.bak", 120, false, false},
            {".quintaro-extra.ini.4k8", 120, false, false}, // another file's (its own save removes it)
            {"quintaro.ini.4k8", 120, false, false},
        };
        const bool root = ::geteuid() == 0;
        for (const auto &f : files) {
            // Giving a file away takes root, so the row is passed over here and again in the loop
            // after the save.
            if (f.otherUser && !root)
                continue;
            const QString name = dir.filePath(QString::fromLatin1(f.name));
            writeBytes(name, "1\r\n");
            if (f.otherUser)
                QCOMPARE(::chown(QFile::encodeName(name).constData(), Pupil, Pupil), 0);
            // Access time first, modification time second. Set after the bytes are written, since
            // writing would bring the modification time back to now.
            const timespec times[2] = {{::time(nullptr) - f.ageSeconds, 0}, {::time(nullptr) - f.ageSeconds, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
        }
        QVERIFY(settingsfile::write(Defaults, path).ok());
        for (const auto &f : files) {
            if (f.otherUser && !root)
                continue;
            // A file must exist exactly when its row does not say removed.
            QVERIFY2(QFileInfo::exists(dir.filePath(QString::fromLatin1(f.name))) != f.removed, f.name);
        }
        QCOMPARE(readBytes(path), settingsfile::format(Defaults));
    }

    void randomBytesNeverCrash()
    {
        // A fixed seed, so that a failure comes back on the next run with the same bytes.
        QRandomGenerator random(20261222);
        const QByteArray alphabet("0123456789-, \"\r\n\tEnglishLatin\x00\xff", 30);
        for (int i = 0; i < 5000; ++i) {
            // bounded(64) gives 0 to 63, so empty input is possible too.
            QByteArray bytes(random.bounded(64), '\0');
            // Odd rounds draw from the alphabet, which comes closer to real settings; even rounds
            // take bytes from the full range 0 to 255.
            for (char &c : bytes)
                c = i % 2 ? alphabet.at(random.bounded(alphabet.size())) : char(random.bounded(256));
            const Settings s = settingsfile::parse(bytes);
            // Either everything was read, or everything is the default.
            if (s.delayFactor == 4000 && s.vowelLengthFlag == 0 && s.soundOn == 0)
                continue;
            // Numbers other than the defaults must have come from the input, so it cannot have
            // been empty.
            QVERIFY(!bytes.isEmpty());
        }
    }
};

// Makes a QCoreApplication and no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
