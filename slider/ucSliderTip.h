// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;

namespace tonvex {

// The value tip: a small borderless tool window in the tooltip colours with a one-pixel 3-D
// border, showing one label at (2, 1). One instance serves every slider; it never takes
// activation or keyboard focus. GUI thread only.
class ucSliderTip : public QWidget {
    Q_OBJECT

  public:
    // The shared tip, created hidden when absent.
    static ucSliderTip& Shared();
    // The shared tip if it exists, else null.
    static ucSliderTip* SharedIfLoaded();
    // Closes the shared tip if it exists; nothing otherwise. The next Shared() is a tip in its
    // design state again, as a newly created one is.
    static void CloseShared();
    // Makes the tip's native window and its font ready ahead of the first Shared(), so a press
    // does not wait for the window system to create them. Idempotent.
    static void Prepare();
    // Drops the prepared window too: for a slider's termination, after CloseShared().
    static void DropPrepared();

    // Puts the text into the label, which fits itself to it; returns its size (LW, LH): the
    // text's width and the font's line height, in pixels.
    QSize SetText(const QString& text);
    QString Text() const;
    QRect LabelGeometry() const;
    // The retained surface: background and border, without the label's text.
    const QImage& Surface() const { return surface_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ucSliderTip();
    void DrawBorder();
    // Back to the design text, size and place, as the window was created.
    void ResetToDesign();

    QLabel* lblTip_;
    QImage surface_;
};

}  // namespace tonvex
