// SPDX-License-Identifier: MIT
#include "tone/SoundLimits.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cstdint>

namespace tonvex {
namespace {

// The limit that falls short, as one line in the language of messages.
std::string ShortfallLine(const char* program, const LimitShortfall& shortfall) {
    constexpr std::uint64_t kMiB = 1024 * 1024;
    const QString text =
        shortfall.error == EMFILE
            //: A limit of the process (ulimit -n) is too low. %1: the program, %2: the limit,
            //: %3: the open files it needs.
            ? QCoreApplication::translate(
                  "ProcessLimits",
                  "%1: too many open files: the limit is %2 (ulimit -n), and it needs %3")
                  .arg(QString::fromLatin1(program))
                  .arg(shortfall.limit)
                  .arg(shortfall.needed)
            //: A limit of the process (ulimit -v) is too low. %1: the program, %2 and %3: the
            //: address space it may have and the one it needs, in MiB.
            : QCoreApplication::translate("ProcessLimits",
                                          "%1: out of memory: the address space is limited to "
                                          "%2 MiB (ulimit -v), and it needs %3 MiB")
                  .arg(QString::fromLatin1(program))
                  .arg(shortfall.limit / kMiB)
                  .arg(shortfall.needed / kMiB);
    return text.toStdString();
}

}  // namespace

std::optional<std::string> SoundLimitsProblem(const char* program, const ProcessNeeds& needs) {
    if (const auto shortfall = ShortOfLimits(needs)) {
        return ShortfallLine(program, *shortfall);
    }
    return std::nullopt;
}

}  // namespace tonvex
