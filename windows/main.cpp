#include "platform/DisplayPlatform.h"
#include "windows/Application.h"
#include "windows/frmSplash.h"

#include <cstdlib>
#include <exception>

// The program takes no command line: argc and argv go to Qt alone.
int main(int argc, char** argv) {
    tonvex::PreferX11OnWayland();
    tonvex::Application app(argc, argv);
    int status = EXIT_FAILURE;
    try {
        auto* splash = new tonvex::frmSplash([] {});
        splash->Load();
        status = app.exec();
    } catch (...) {
        app.ReportFatalError(std::current_exception());
    }
    return app.Failed() ? EXIT_FAILURE : status;
}
