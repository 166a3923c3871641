// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <exception>

namespace tonvex {

// The application object, and the one place where errors end the program: an exception that
// leaves an event handler (the tone engine and the windows catch nothing) is shown in one
// message box naming what failed, and then the event loop ends with EXIT_FAILURE. Later
// errors, while or after the first is shown, add no second box. GUI thread only.
class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the box for the error in flight (call from a catch block) and ends the event loop.
    void ReportFatalError(std::exception_ptr error);

    // True once an error has been reported; the program's status must then be EXIT_FAILURE.
    bool Failed() const { return failed_; }

    // "Tonvex cannot go on: <what failed>".
    static QString FatalErrorText(std::exception_ptr error);

  private:
    bool failed_ = false;
};

}  // namespace tonvex
