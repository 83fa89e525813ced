// SPDX-License-Identifier: GPL-3.0-or-later
// Work off the ui thread: its result handed back on the owner's thread, a failure logged with
// its reason, the work stopped and waited for when its owner goes.
#include "BackgroundWork.h"

#include <QDebug>

namespace zorbalo::ui {

void BackgroundWork::LogFailure(const std::exception& error) const {
    // The game goes on without the result; the log keeps the reason.
    qWarning("%s failed: %s", What_, error.what());
}

} // namespace zorbalo::ui
