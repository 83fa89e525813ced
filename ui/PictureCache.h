// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded pictures kept per file version, so an unchanged file gives the very same pixmap.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <ctime>
#include <functional>
#include <sys/types.h>

namespace zorbalo::ui {

class PictureCache {
public:
    // Opens the file every time, as a load without a cache would. When the file is the version
    // decoded last time (same path, size, modification time and inode), that pixmap comes back;
    // otherwise decode runs and its pixmap is kept. A file that cannot be opened goes straight
    // to decode, which reports the failure.
    QPixmap Load(const QString& path, const std::function<QPixmap()>& decode);

private:
    struct Version {
        off_t Size = 0;
        std::timespec Modified{};
        ino_t Inode = 0;
        bool operator==(const Version& other) const;
    };
    struct Entry {
        Version Seen;
        QPixmap Pixmap;
    };
    QHash<QString, Entry> Entries_;
};

} // namespace zorbalo::ui
