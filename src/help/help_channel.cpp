#include "help/help_channel.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

#include <sys/socket.h>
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
    if (digits.endsWith('\n'))
        digits.chop(1);
    if (digits.endsWith('\r'))
        digits.chop(1);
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
    if (!peerIsThisUser(socket)) {
        socket.abort();
        return false;
    }
    socket.write(QByteArray::number(topic) + '\n');
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return sent;
}

void readRequests(QLocalSocket &socket, const std::function<void(int topic)> &show)
{
    while (socket.canReadLine()) {
        const QByteArray line = socket.readLine(MaxLine);
        if (!line.endsWith('\n')) {
            socket.abort();
            return;
        }
        if (const std::optional<int> topic = parseRequest(line))
            show(*topic);
    }
    if (socket.bytesAvailable() >= MaxLine)
        socket.abort(); // a line already too long, without its end
}

} // namespace helpchannel
