#pragma once

#include <string_view>

#include <QByteArray>
#include <QString>

namespace vclock::qt {

// Replaces a file so that the name always leads to a whole file: the old
// one, or the complete new one. The new contents go to a new file beside
// the old one; only when every write and the flush to disk succeeded does
// it take the old file's place, by a rename. Whatever fails on the way
// leaves the old file as it was, byte for byte, and removes the new one.
//
// Does not follow symbolic links (the caller passes the file they lead to)
// and does not lock the file: of two writers at once, the last rename wins.
class FileReplacement {
public:
    // Removes the new files that writes to `path` killed before their rename
    // left behind, unless a writer holds them; other programs' files stay.
    static void removeLeftovers(const QString& path);

    explicit FileReplacement(const QString& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes `bytes` to a new file beside the old one, with the old one's
    // owner and group as far as the user may set them (a group's shared file
    // stays the group's) and its mode, and flushes it to disk. False when
    // any step failed, or when the old file may not be written.
    bool prepare(std::string_view bytes);

    // After prepare: makes the old file reachable under `name` too (a hard
    // link beside it), or under `name` with "-2", "-3"… when that is taken;
    // never replaces a file. False when that failed.
    bool keepOldAs(const QString& name);

    // After prepare: puts the new file in the old one's place and flushes
    // the folder; if the rename fails, removes the new file and the name
    // given to keepOldAs. True when the new file is in place.
    bool commit();

private:
    void discard();

    QByteArray path_;
    QByteArray temporary_;
    int held_ = -1;  // the new file's lock, held until it is in place or gone
    QByteArray kept_;
};

}  // namespace vclock::qt
