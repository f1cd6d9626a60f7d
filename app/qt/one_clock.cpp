#include "app/qt/one_clock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include "app/lifecycle/one_clock.h"

namespace vclock::qt {
namespace {

// What a second start says, and what the running clock answers.
constexpr char kRequest[] = "vordane-clock: second start\n";
constexpr char kAnswer[] = "vordane-clock: here\n";
// How long a start waits between tries to reach a clock that holds the
// lock but does not listen yet (it has only just started).
constexpr int kRetryMs = 50;

// Asks the clock at `path` to come forward; true once it has answered.
bool askClockAt(const QString& path, QDeadlineTimer deadline) {
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(path);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) break;
        if (deadline.hasExpired()) return false;
        QThread::msleep(kRetryMs);
    }
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
    }
    return socket.readLine(sizeof(kAnswer)) == kAnswer;
}

}  // namespace

OneClock::OneClock() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return;  // no place to meet: every start is a clock of its own
    path_ = folder + QStringLiteral("/vordane-clock");
    lock_ = ::open(QFile::encodeName(path_ + QStringLiteral(".lock")).constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
}

OneClock::~OneClock() {
    server_.close();
    if (lock_ >= 0) ::close(lock_);
}

bool OneClock::handedOver() {
    // A lock file that cannot be made or locked leaves no place to meet either.
    if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return false;
    if (askClockAt(path_, QDeadlineTimer(one_clock::kAnswerWithinMs))) return true;
    // Taken for gone: this start becomes the clock, and later starts reach it.
    std::fputs(one_clock::notAnsweringMessage().c_str(), stderr);
    return false;
}

void OneClock::listen(std::function<void()> onSecondStart) {
    if (path_.isEmpty()) return;
    onSecondStart_ = std::move(onSecondStart);
    // Only the user may enter the folder, so the socket needs no mode of its own.
    QLocalServer::removeServer(path_);
    QObject::connect(&server_, &QLocalServer::newConnection, [this] { answer(); });
    server_.listen(path_);
}

void OneClock::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                // A line longer than ours is no start of this program.
                if (socket->bytesAvailable() > static_cast<qint64>(sizeof(kRequest))) socket->abort();
                return;
            }
            const bool request = socket->readLine(sizeof(kRequest)) == kRequest;
            if (request) socket->write(kAnswer);
            socket->disconnectFromServer();
            if (request && onSecondStart_) onSecondStart_();
        });
    }
}

}  // namespace vclock::qt
