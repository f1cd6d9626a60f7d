#include "app/qt/qt_settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "app/qt/file_replacement.h"
#include "app/qt/ini_text.h"
#include "app/qt/regular_file.h"
#include "settings/setting_names.h"

namespace vclock::qt {
namespace {

// Far above anything the clock writes (two short values), with room for
// hand-edited values of a megabyte or two; a file this large is still read
// and searched in tens of milliseconds.
constexpr qint64 kLargestFile = 4 << 20;

// <app>.conf in the user's configuration folder: $XDG_CONFIG_HOME, or
// ~/.config where that is unset or relative (XDG base directories must be
// absolute; a relative one is ignored). Nothing without an absolute folder.
QString settingsPath(const std::string& app) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME"), home = qEnvironmentVariable("HOME");
    const QString folder = QDir::isAbsolutePath(config) ? config
                           : QDir::isAbsolutePath(home) ? home + QStringLiteral("/.config")
                                                        : QString();
    return folder.isEmpty() ? folder : folder + u'/' + QString::fromStdString(app) + QStringLiteral(".conf");
}

// Where a settings file kept as a link (or a chain of them) leads, also when
// no file is there yet, so that the link stays a link. Nothing for a loop.
QString fileBehind(QString path) {
    for (int link = 0; link < 40; ++link) {
        const QFileInfo info(path);
        if (info.exists() || !info.isSymLink()) return info.exists() ? info.canonicalFilePath() : path;
        path = info.symLinkTarget();
    }
    return {};
}

}  // namespace

QtSettingsStore::QtSettingsStore() {
    const QString path = fileBehind(settingsPath(setting_names::kApp));
    if (!path.isEmpty()) FileReplacement::removeLeftovers(path);
}

std::string QtSettingsStore::read(const std::string& app, const std::string& section, const std::string& key) {
    const QString path = settingsPath(app);
    const FileContents file = path.isEmpty() ? FileContents() : readRegularFile(path, kLargestFile);
    return ini::valueIn(file.bytes.toStdString(), section, key);  // nothing unless read
}

void QtSettingsStore::write(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& value) {
    const QString settings = settingsPath(app);
    if (settings.isEmpty() || !QDir().mkpath(QFileInfo(settings).absolutePath())) return;
    const QString path = fileBehind(settings);
    if (path.isEmpty()) return;

    // A pipe, a device or a folder in the file's place, or a file we may not
    // read, is left alone.
    const FileContents file = readRegularFile(path, kLargestFile);
    if (file.status == FileContents::Status::Unusable) return;
    const std::string old = file.bytes.toStdString();
    const bool keepOld = file.status == FileContents::Status::TooLarge || old.find('\0') != std::string::npos;
    const std::string text = ini::withValue(keepOld ? ini::withoutNulLines(old) : old, section, key, value);
    if (!keepOld && old == text) return;

    // The old file is kept aside under "<name>.unreadable-<local date>-<time>".
    FileReplacement replacement(path);
    if (!replacement.prepare(text)) return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (keepOld && !replacement.keepOldAs(path + QStringLiteral(".unreadable-") + stamp)) return;
    replacement.commit();
}

}  // namespace vclock::qt
