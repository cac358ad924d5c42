#include "help/help_channel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace helpchannel {

namespace {
// A socket address holds at most 108 bytes (sockaddr_un.sun_path) with its
// terminating zero.
constexpr qsizetype MaxSocketPath = 100;
} // namespace

QString displayName(const QByteArray &waylandDisplay, const QByteArray &x11Display)
{
    QByteArray name = waylandDisplay;
    // The comma stands only between two names: "wayland-0" and ":0" give "wayland-0,:0", while
    // ":0" alone stays ":0".
    if (!waylandDisplay.isEmpty() && !x11Display.isEmpty())
        name += ',';
    name += x11Display;
    if (name.isEmpty())
        return QStringLiteral("nodisplay");
    // A file name: "/" and other unusual bytes are written as %XX.
    return QString::fromLatin1(name.toPercentEncoding(":,+=@"));
}

QString socketPath(const QString &language)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QString user = QString::number(::geteuid());
    QString display = displayName(qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!language.isEmpty()) // a viewer of each document: a request carries only its topic
        display += QLatin1Char('-') + language.left(2).toLower();
    QString path = folder + QStringLiteral("/quintaro-help-") + user + QLatin1Char('-') + display;
    if (path.toLocal8Bit().size() > MaxSocketPath) {
        const QByteArray digest = QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
        path = folder + QStringLiteral("/quintaro-help-") + user + QLatin1Char('-') + QString::fromLatin1(digest);
    }
    return path;
}

std::optional<int> parseRequest(const QByteArray &line)
{
    QByteArray digits = line;
    // The line feed goes first, so that a carriage return before it is then at the end: "12\r\n"
    // becomes "12".
    if (digits.endsWith('\n'))
        digits.chop(1);
    if (digits.endsWith('\r'))
        digits.chop(1);
    // Six digits at most, so the value always fits an int; signs and blanks are refused below.
    if (digits.isEmpty() || digits.size() > 6)
        return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    return digits.toInt();
}

bool peerIsThisUser(const QLocalSocket &socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    const qintptr descriptor = socket.socketDescriptor();
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0
        || size != sizeof peer)
        return false;
    return peer.uid == ::geteuid();
}

bool send(const QString &path, int topic)
{
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(500))
        return false;
    // Checked before anything is written, so the topic does not reach another user's process.
    if (!peerIsThisUser(socket)) {
        socket.abort();
        return false;
    }
    socket.write(QByteArray::number(topic) + '\n');
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    // The disconnect may already be complete; only a socket still closing is waited for.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return sent;
}

void readRequests(QLocalSocket &socket, const std::function<void(int topic)> &show)
{
    while (socket.canReadLine()) {
        const QByteArray line = socket.readLine(MaxLine);
        // A line is complete here, so a missing end means that it was cut at MaxLine.
        if (!line.endsWith('\n')) {
            socket.abort();
            return;
        }
        // A line that is no topic number is skipped and the connection stays open.
        if (const std::optional<int> topic = parseRequest(line))
            show(*topic);
    }
    if (socket.bytesAvailable() >= MaxLine)
        socket.abort(); // a line already too long, without its end
}

Listener::Listener(std::function<void(int)> show, Limits limits, QObject *parent)
    : QObject(parent), show_(std::move(show)), limits_(limits), retry_(new QTimer(this))
{
    retry_->setSingleShot(true);
    connect(retry_, &QTimer::timeout, this, [this] {
        if (notifier_)
            notifier_->setEnabled(true);
        acceptWaiting();
    });
}

Listener::~Listener()
{
    for (QLocalSocket *client : std::exchange(clients_, {})) {
        client->disconnect(this);
        client->abort();
    }
    if (socket_ < 0)
        return;
    delete notifier_;
    ::close(socket_);
    if (spare_ >= 0)
        ::close(spare_);
    // The name is removed only while it is still this viewer's socket.
    struct stat st{};
    if (::lstat(path_.constData(), &st) == 0 && quint64(st.st_ino) == inode_)
        ::unlink(path_.constData());
}

bool Listener::listen(const QString &path)
{
    if (socket_ >= 0 || path.isEmpty())
        return false;
    path_ = QFile::encodeName(path);
    // Bound under a passing name beside it, made the user's alone, then
    // renamed into place: the name never leads to a socket others may use,
    // and a socket left behind is replaced in one step.
    const qsizetype slash = path_.lastIndexOf('/');
    const QByteArray passing = path_.left(slash + 1) + ".quintaro-help-"
                               + QByteArray::number(QRandomGenerator::system()->generate(), 36);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(std::max(passing.size(), path_.size())) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, passing.constData(), size_t(passing.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    struct stat st{};
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    if (::chmod(passing.constData(), 0600) != 0 || ::listen(fd, 16) != 0 || ::lstat(passing.constData(), &st) != 0
        || ::rename(passing.constData(), path_.constData()) != 0) {
        ::unlink(passing.constData());
        ::close(fd);
        return false;
    }
    socket_ = fd;
    inode_ = quint64(st.st_ino);
    spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    notifier_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Listener::acceptWaiting);
    return true;
}

void Listener::acceptWaiting()
{
    for (;;) {
        const int fd = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            admit(fd);
            continue;
        }
        switch (errno) {
        case EAGAIN:
#if EAGAIN != EWOULDBLOCK
        case EWOULDBLOCK:
#endif
            return;
        case EINTR:
        case ECONNABORTED:
        case EPROTO: continue;
        case EMFILE:
        case ENFILE:
            // No descriptor left: the spare one is given up to take the
            // waiting connection and close it at once, so that it does not
            // wake the viewer again and again; then wait a little.
            if (spare_ >= 0) {
                ::close(spare_);
                const int refused = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
                if (refused >= 0)
                    ::close(refused);
                spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            }
            pause();
            return;
        default: pause(); return;
        }
    }
}

void Listener::pause()
{
    notifier_->setEnabled(false);
    retry_->start(limits_.retryMs);
}

void Listener::admit(int descriptor)
{
    auto *client = new QLocalSocket(this);
    if (!client->setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        delete client;
        return;
    }
    if (!peerIsThisUser(*client)) {
        client->abort();
        delete client;
        return;
    }
    while (clients_.size() >= limits_.maxClients)
        drop(clients_.constFirst());
    clients_.append(client);
    client->setReadBufferSize(MaxLine);
    auto *idle = new QTimer(client);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, client, [this, client, idle] {
        // A busy viewer may not have read yet what came meanwhile: such a
        // client waits on, to be read in its turn.
        int waiting = 0;
        if (client->canReadLine()
            || (::ioctl(int(client->socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0))
            idle->start(limits_.idleMs);
        else
            drop(client);
    });
    idle->start(limits_.idleMs);
    connect(client, &QLocalSocket::disconnected, this, [this, client] {
        clients_.removeOne(client);
        client->deleteLater();
    });
    // Idle is the time without a request from the client: showing many
    // topics may itself take a while.
    connect(client, &QLocalSocket::readyRead, client, [this, client, idle] {
        readRequests(*client, show_);
        idle->start(limits_.idleMs);
    });
    readRequests(*client, show_); // what came with the connection
}

void Listener::drop(QLocalSocket *client)
{
    if (!clients_.removeOne(client))
        return;
    client->disconnect(this);
    client->abort();
    client->deleteLater();
}

} // namespace helpchannel
