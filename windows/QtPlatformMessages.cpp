// SPDX-License-Identifier: MIT
#include "windows/QtPlatformMessages.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "core/TerminalText.h"

namespace tonvex {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
std::string startFailure;
QtMessageHandler usualHandler = nullptr;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", startFailure.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, text});
    static_cast<void>(context);
}

std::string lossLine;
std::atomic<bool> displayLost{false};  // once set, Qt's last words are dropped

void OneLineForDisplayLoss(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (displayLost.load()) {
        return;
    }
    // Qt 6's xcb plugin: "The X11 connection broke (error N). Did the X11 server die?", then
    // it leaves with exit(1).
    if (text.startsWith(QLatin1String("The X11 connection broke"))) {
        displayLost.store(true);
        std::fprintf(stderr, "%s\n", lossLine.c_str());
        std::fflush(stderr);
        // Qt would go on to exit(1), whose exit handlers run against libraries still in use on
        // other threads and print what they print; the stack's objects are not unwound either
        // way. Nothing of ours is left to save: end here.
        std::_Exit(EXIT_FAILURE);
    }
    if (usualHandler != nullptr) {
        usualHandler(type, context, text);
    }
}

// A translated line with `name` (from the command line or the environment) in place of its %1.
std::string WithName(const QString& line, const char* name) {
    return line.arg(QString::fromStdString(EscapedForTerminal(name))).toStdString();
}

}  // namespace

std::string PlatformStartFailure(const QtDisplayArguments& arguments) {
    const char* platform =
        arguments.platform != nullptr ? arguments.platform : std::getenv("QT_QPA_PLATFORM");
    //: Qt could not start the display platform. %1: its name (xcb unless -platform or
    //: QT_QPA_PLATFORM named another).
    return WithName(QCoreApplication::translate("DisplayPlatform",
                                                "tonvex: cannot start the display platform \"%1\""),
                    platform != nullptr && *platform != '\0' ? platform : "xcb");
}

HeldPlatformStart::HeldPlatformStart(std::string failureLine) {
    startFailure = std::move(failureLine);
    usualHandler = qInstallMessageHandler(HoldOrEnd);
}

HeldPlatformStart::~HeldPlatformStart() {
    qInstallMessageHandler(usualHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context;
        qt_message_output(message.type, context, message.text);
    }
}

void ReportDisplayLossInOneLine(const QtDisplayArguments& arguments) {
    const char* display = arguments.display != nullptr ? arguments.display : std::getenv("DISPLAY");
    //: The X server went away while the program ran. %1: the X display's name.
    lossLine = WithName(
        QCoreApplication::translate("DisplayPlatform", "tonvex: the X display \"%1\" went away"),
        display != nullptr ? display : "");
    usualHandler = qInstallMessageHandler(OneLineForDisplayLoss);
}

}  // namespace tonvex
