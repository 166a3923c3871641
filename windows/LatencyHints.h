// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include "tone/LatencyOnDemand.h"

class QWidget;

// Feeds LatencyOnDemand from what a user does with the window (the pointer entering and leaving
// it, the window activated, keys, presses and drag steps on any of its controls) and sends its
// answer to the sound output whenever it changes, also when the rest time passes. Watches the
// application's events from construction on. GUI thread only.
namespace tonvex {

class SoundOutput;

class LatencyHints : public QObject {
  public:
    LatencyHints(QWidget& window, SoundOutput& output);
    ~LatencyHints() override;
    LatencyHints(const LatencyHints&) = delete;
    LatencyHints& operator=(const LatencyHints&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Apply();

    QWidget& window_;
    SoundOutput& output_;
    LatencyOnDemand policy_;
    QTimer rest_;
    bool expected_ = false;  // what the output was told last (devices start at rest)
};

}  // namespace tonvex
