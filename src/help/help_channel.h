#pragma once
// How a later start of the help viewer hands its topic to the viewer that is
// already open for the same user on the same display: a local socket in the
// user's private runtime folder, named by user id and display. A request is
// one line holding the topic number in decimal digits; nothing else travels,
// so a request can only choose a place in the viewer's own document.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

namespace helpchannel {

// The longest request line, its line end included. A connection that sends
// a longer line is dropped.
constexpr qsizetype MaxLine = 256;

// The name of the display the viewer shows on: the Wayland and X displays
// the session names (either may be empty).
QString displayName(const QByteArray &waylandDisplay, const QByteArray &x11Display);

// The socket of the viewer for this user, display and document language
// (empty for English); empty when the user has no private runtime folder
// (then every start shows a viewer of its own).
QString socketPath(const QString &language = {});

// The topic of one request line (its line end may be there), or nothing when
// the line is not a topic number.
std::optional<int> parseRequest(const QByteArray &line);

// True when the process at the other end of the connected `socket` runs as
// the user running this program.
bool peerIsThisUser(const QLocalSocket &socket);

// Hands `topic` to the viewer listening at `path`. False, with nothing sent,
// when none listens there or the one listening runs as another user.
bool send(const QString &path, int topic);

// Reads every complete request that has arrived on `socket` and calls
// `show` with each topic; a line past MaxLine aborts the connection.
void readRequests(QLocalSocket &socket, const std::function<void(int topic)> &show);

// The viewer's end of the channel. It keeps listening whatever a single
// connection does: a failed accept (no file descriptors left, say) is
// retried, at most `maxClients` connections are open at once (a new one
// closes the oldest), and one that sends nothing for `idleMs` is closed.
class Listener : public QObject {
public:
    struct Limits {
        int maxClients = 8;
        int idleMs = 3000;
        int retryMs = 250; // after an accept failed for want of resources
    };
    Listener(std::function<void(int topic)> show, Limits limits, QObject *parent = nullptr);
    explicit Listener(std::function<void(int topic)> show, QObject *parent = nullptr)
        : Listener(std::move(show), Limits{}, parent)
    {
    }
    ~Listener() override;

    // Listens at `path` (replacing a socket left there by a viewer that
    // ended without removing it), reachable by this user only.
    bool listen(const QString &path);
    qsizetype clientCount() const { return clients_.size(); }

private:
    void acceptWaiting();
    void admit(int descriptor);
    void pause();
    void drop(QLocalSocket *client);

    std::function<void(int)> show_;
    Limits limits_;
    int socket_ = -1;
    int spare_ = -1; // kept open, given up to refuse a connection when none is left
    QByteArray path_;
    quint64 inode_ = 0;
    QSocketNotifier *notifier_ = nullptr;
    QTimer *retry_ = nullptr;
    QList<QLocalSocket *> clients_; // oldest first
};

} // namespace helpchannel
