// SPDX-License-Identifier: MIT
#include "windows/Application.h"

#include "core/ErrorBoundary.h"

#include <QMessageBox>

#include <cstdlib>

namespace tonvex {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Lets desktops match the windows to the installed menu entry and its icon.
    setDesktopFileName(QStringLiteral(TONVEX_APP_ID));
    SetBoundaryErrorReporter([](std::exception_ptr error) {
        static_cast<Application*>(QCoreApplication::instance())->ReportFatalError(error);
    });
}

Application::~Application() {
    SetBoundaryErrorReporter(nullptr);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ++errorsThroughQt_;
        ReportFatalError(std::current_exception());
        return false;
    }
}

void Application::ReportFatalError(std::exception_ptr error) {
    if (failed_) {
        return;
    }
    failed_ = true;
    // The program is over: its windows go first, so the topmost splash cannot hide the box.
    for (QWidget* window : topLevelWidgets()) {
        window->hide();
    }
    QMessageBox::critical(nullptr, QStringLiteral("Tonvex"), FatalErrorText(error));
    exit(EXIT_FAILURE);
}

QString Application::FatalErrorText(std::exception_ptr error) {
    QString what = QStringLiteral("an unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Tonvex cannot go on: ") + what;
}

}  // namespace tonvex
