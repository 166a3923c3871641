// SPDX-License-Identifier: MIT
#include "windows/StartUp.h"

#include "desktop/SubstituteFonts.h"
#include "sound/DefaultSoundDevice.h"

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <cstdint>

#include "core/ProcessLimits.h"

namespace tonvex {
namespace {

// The limit that falls short, as one line in the language of messages (the same texts in both
// programs, so one translation serves them).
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

frmSplash* CreateStartUpWindow(std::unique_ptr<frmMain>& mainWindow) {
    auto* splash = new frmSplash([&mainWindow] {
        // Owned before it loads, so a failing load still leaves it to be destroyed at the end.
        mainWindow =
            std::make_unique<frmMain>(std::make_unique<SoundOutput>(MakeDefaultSoundDevice()));
        mainWindow->LoadAndShow();
    });
    // Finding the faces scans a font folder (some 15 ms): done while the splash stands, so the
    // main window's load, and the first tone, do not wait for it.
    QTimer::singleShot(0, splash, [] { PrepareDesignFonts(); });
    return splash;
}

std::optional<std::string> ProcessLimitsProblem() {
    // Measured with PulseAudio: below 16 descriptors GLib, libpulse or the X connection fail
    // (one aborted), below about 590 MiB of address space libpulse's shared memory does.
    if (const auto shortfall = ShortOfLimits({32, std::uint64_t{1024} * 1024 * 1024})) {
        return ShortfallLine("tonvex", *shortfall);
    }
    return std::nullopt;
}

}  // namespace tonvex
