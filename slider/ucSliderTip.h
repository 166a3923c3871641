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
    // Destroys the shared tip if it exists; nothing otherwise.
    static void CloseShared();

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

    QLabel* lblTip_;
    QImage surface_;
};

}  // namespace tonvex
