#pragma once
// How a later start of the help viewer hands its topic to the viewer that is
// already open for the same user on the same display: a local socket in the
// user's private runtime folder, named by user id and display. A request is
// one line holding the topic number in decimal digits; nothing else travels,
// so a request can only choose a place in the viewer's own document.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QLocalSocket;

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

} // namespace helpchannel
