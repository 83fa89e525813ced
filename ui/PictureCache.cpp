// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded pictures kept per file version, so an unchanged file gives the very same pixmap.
#include "PictureCache.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbalo::ui {

bool PictureCache::Version::operator==(const Version& other) const {
    return Size == other.Size && Modified.tv_sec == other.Modified.tv_sec &&
           Modified.tv_nsec == other.Modified.tv_nsec && Inode == other.Inode;
}

QPixmap PictureCache::Load(const QString& path, const std::function<QPixmap()>& decode) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    const bool opened = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (fd >= 0) ::close(fd);
    if (!opened) {
        Entries_.remove(path);
        return decode();
    }
    const Version now{info.st_size, info.st_mtim, info.st_ino};
    if (auto found = Entries_.constFind(path); found != Entries_.constEnd() && found->Seen == now)
        return found->Pixmap;
    // Stat before decoding: a file that changes meanwhile is decoded again at the next load.
    Entries_.remove(path);
    QPixmap pixmap = decode();
    Entries_.insert(path, Entry{now, pixmap});
    return pixmap;
}

} // namespace zorbalo::ui
