// SPDX-License-Identifier: MIT
#include "core/StandardStreams.h"
#include "translations/Translations.h"
#include "windows/Accessibility.h"
#include "windows/Application.h"
#include "windows/CommandLine.h"
#include "windows/DisplayPlatform.h"
#include "windows/QtPlatformMessages.h"
#include "windows/StartUp.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

// Beyond --help and --version, which are answered before any display is opened, the command
// line goes to Qt alone; what Qt leaves is ignored.
int main(int argc, char** argv) {
    tonvex::OpenClosedStandardStreams();
    if (const auto status = tonvex::AnswerCommandLine(argc, argv)) {
        return *status;
    }
    tonvex::PreferX11OnWayland();
    tonvex::KeepAssistiveTechnologiesWelcome();
    const tonvex::QtDisplayArguments qtArguments = tonvex::ReadQtDisplayArguments(argc, argv);
    // Asked once, its connection held until Qt has its own (a bare X server resets when its last
    // client leaves), under an application object of its own, so that a message comes in the
    // user's language; the line for a platform that Qt cannot start is put into words there too,
    // before Qt's start.
    std::string platformFailure;
    const auto problem = [&] {
        const QCoreApplication messages(argc, argv);
        tonvex::InstallTranslations();
        platformFailure = tonvex::PlatformStartFailure(qtArguments);
        if (auto limits = tonvex::ProcessLimitsProblem()) {
            return limits;
        }
        return tonvex::DisplayProblem(qtArguments);
    }();
    if (problem) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return EXIT_FAILURE;
    }
    std::optional<tonvex::HeldPlatformStart> platformStart(std::in_place, platformFailure);
    tonvex::Application app(argc, argv);
    tonvex::ReleaseCheckedDisplay();
    platformStart.reset();
    tonvex::ReportDisplayLossInOneLine(qtArguments);
    tonvex::ReportIgnoredArguments(argc, argv);
    tonvex::InstallAccessibility();
    int status = EXIT_FAILURE;
    // Declared after the application object, so the main window and its sound go first.
    std::unique_ptr<tonvex::frmMain> mainWindow;
    try {
        tonvex::CreateStartUpWindow(mainWindow)->Load();
        status = app.exec();
    } catch (...) {
        app.ReportFatalError(std::current_exception());
    }
    return app.Failed() ? EXIT_FAILURE : status;
}
