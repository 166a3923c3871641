// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <exception>

namespace tonvex {

// The application object, and the one place where errors end the program: the tone engine and
// the windows catch nothing, so an error reaches the boundary where Qt called the program
// (CatchAtBoundary, core/ErrorBoundary.h, whose reporter this object is while it exists). It
// is shown in one message box naming what failed, and then the event loop ends with
// EXIT_FAILURE. Later errors, while or after the first is shown, add no second box. GUI thread
// only.
class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    ~Application() override;

    // A last resort for an error that a handler let out, through Qt's own delivery: reported
    // like any other, and counted in ErrorsThroughQt.
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the box for the error in flight (call from a catch block) and ends the event loop.
    void ReportFatalError(std::exception_ptr error);

    // True once an error has been reported; the program's status must then be EXIT_FAILURE.
    bool Failed() const { return failed_; }

    // "Tonvex cannot go on: <what failed>".
    static QString FatalErrorText(std::exception_ptr error);

    // How many errors left a handler without being caught at its boundary (0 unless a handler
    // is missing its CatchAtBoundary).
    int ErrorsThroughQt() const { return errorsThroughQt_; }

  private:
    bool failed_ = false;
    int errorsThroughQt_ = 0;
};

}  // namespace tonvex
