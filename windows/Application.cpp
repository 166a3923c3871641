// SPDX-License-Identifier: MIT
#include "windows/Application.h"

#include "core/ErrorBoundary.h"
#include "translations/ErrorText.h"
#include "translations/Translations.h"

#include <QMessageBox>

#include <cstdlib>

namespace tonvex {
namespace {

// Qt sets the layout direction from this text of the catalogues ("RTL" for Arabic); ours carries
// it too, so the error box reads right to left even where Qt's own catalogue is not installed.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Lets desktops match the windows to the installed menu entry and its icon.
    setDesktopFileName(QStringLiteral(TONVEX_APP_ID));
    InstallTranslations();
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
    QString what = QCoreApplication::translate("Application", "an unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = ErrorText(e);
    } catch (...) {
    }
    return QCoreApplication::translate("Application", "Tonvex cannot go on: %1").arg(what);
}

}  // namespace tonvex
