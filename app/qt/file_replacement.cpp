#include "app/qt/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace vclock::qt {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file's name: the file's, this mark and up to eight hex digits.
constexpr char kNewMark[] = ".new-";

// The new file is created as the user's, in the user's group, with the
// user's default permissions. An old file's owner and group pass on as far
// as the user may set them (a file of another owner becomes the user's, as
// editors leave it), then its permissions (a private 0600, a shared 0640).
bool takeOwnerAndMode(int fd, const struct stat& old) {
    struct stat created {};
    if (::fstat(fd, &created) != 0) return false;
    if ((created.st_uid != old.st_uid || created.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    return (created.st_mode & 07777) == (old.st_mode & 07777) || ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Makes the rename itself durable. When that fails there is nothing to
// undo: the new file is in place either way.
void syncFolderOf(const QByteArray& path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(QFile::decodeName(path)).path()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void FileReplacement::removeLeftovers(const QString& path) {
    const QFileInfo file(path);
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName() + QLatin1String(kNewMark)) + QStringLiteral("[0-9a-f]{1,8}")));
    for (const QString& name : file.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (!ours.match(name).hasMatch()) continue;
        const QByteArray leftover = QFile::encodeName(file.dir().filePath(name));
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(leftover.constData());
        if (fd >= 0) ::close(fd);
    }
}

FileReplacement::FileReplacement(const QString& path) : path_(QFile::encodeName(path)) {}

FileReplacement::~FileReplacement() { discard(); }

bool FileReplacement::prepare(std::string_view bytes) {
    discard();
    struct stat old {};
    const bool exists = ::stat(path_.constData(), &old) == 0;
    if (exists && ::access(path_.constData(), W_OK) != 0) return false;

    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary_ = path_ + kNewMark + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        temporary_.clear();
        return false;
    }
    // Locked until it is in place or gone, so that another clock starting
    // meanwhile does not take it for a leftover.
    ::flock(fd, LOCK_EX);
    held_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool written = writeAll(fd, bytes) && (!exists || takeOwnerAndMode(fd, old)) && ::fsync(fd) == 0;
    // Some file systems report a failed write only when the file is closed.
    written = ::close(fd) == 0 && written;
    if (!written) discard();
    return written;
}

bool FileReplacement::keepOldAs(const QString& name) {
    for (int n = 1; n <= 100 && !temporary_.isEmpty(); ++n) {
        const QByteArray kept = QFile::encodeName(n == 1 ? name : name + QLatin1Char('-') + QString::number(n));
        if (::link(path_.constData(), kept.constData()) == 0) {
            kept_ = kept;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool FileReplacement::commit() {
    const bool renamed = !temporary_.isEmpty() && ::rename(temporary_.constData(), path_.constData()) == 0;
    if (renamed) {
        temporary_.clear();
        kept_.clear();
        syncFolderOf(path_);
    }
    discard();  // what did not take its place, and the lock
    return renamed;
}

void FileReplacement::discard() {
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    if (!kept_.isEmpty()) ::unlink(kept_.constData());
    if (held_ >= 0) ::close(held_);
    temporary_.clear();
    kept_.clear();
    held_ = -1;
}

}  // namespace vclock::qt
