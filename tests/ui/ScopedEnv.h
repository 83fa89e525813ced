// SPDX-License-Identifier: GPL-3.0-or-later
// An environment variable set, or unset, for the length of a test.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace zorbalo::testing {

// Restores an environment variable when the test is done.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : ScopedEnv(name) { qputenv(name, value); }
    // Unset until the test is done.
    explicit ScopedEnv(const char* name) : Name_(name) {
        if (qEnvironmentVariableIsSet(name)) Old_ = qgetenv(name);
        qunsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (Old_)
            qputenv(Name_, *Old_);
        else
            qunsetenv(Name_);
    }

private:
    const char* Name_;
    std::optional<QByteArray> Old_;
};

} // namespace zorbalo::testing
