// SPDX-License-Identifier: MIT
#include "windows/Application.h"
#include "windows/DisplayPlatform.h"
#include "windows/StartUp.h"

#include <cstdlib>
#include <exception>
#include <memory>

// The program takes no command line: argc and argv go to Qt alone.
int main(int argc, char** argv) {
    tonvex::PreferX11OnWayland();
    tonvex::Application app(argc, argv);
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
