// SPDX-License-Identifier: MIT
#include "windows/Application.h"

#include "core/ErrorBoundary.h"
#include "core/RuntimeError.h"
#include "translations/Translations.h"

#include <QMessageBox>

#include <cstdlib>

namespace tonvex {
namespace {

// The number's standard description in the user's language; the detail after it (a system's or
// a library's own words, a file name) as it came.
QString RuntimeErrorText(const RuntimeError& error) {
    const QString what = QString::fromUtf8(error.what());
    const char* standard = RuntimeError::StandardDescription(error.number());
    if (!what.startsWith(QLatin1String(standard))) {
        return what;
    }
    const QString description = QCoreApplication::translate("RuntimeError", standard);
    const QString rest = what.mid(qstrlen(standard));
    // RuntimeError joins its detail with ": "; the language sets its own colon (French spaces it).
    if (!rest.startsWith(QLatin1String(": "))) {
        return description + rest;
    }
    //: An error's description, then its detail (often a library's own words).
    return QCoreApplication::translate("RuntimeError", "%1: %2").arg(description, rest.mid(2));
}

// The descriptions RuntimeError::StandardDescription gives, for the catalogues.
[[maybe_unused]] constexpr const char* kStandardDescriptions[] = {
    QT_TRANSLATE_NOOP("RuntimeError", "Overflow"),
    QT_TRANSLATE_NOOP("RuntimeError", "Division by zero"),
    QT_TRANSLATE_NOOP("RuntimeError", "Invalid property value"),
    QT_TRANSLATE_NOOP("RuntimeError", "Sound device failure"),
    QT_TRANSLATE_NOOP("RuntimeError", "Run-time error"),
};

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
    } catch (const RuntimeError& e) {
        what = RuntimeErrorText(e);
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QCoreApplication::translate("Application", "Tonvex cannot go on: %1").arg(what);
}

}  // namespace tonvex
