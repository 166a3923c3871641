// SPDX-License-Identifier: MIT
#include "slider/ucSliderTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "desktop/SubstituteFonts.h"
#include "desktop/SystemColors.h"
#include "desktop/WindowStacking.h"

namespace tonvex {
namespace {

// Owned here: the loaded tip, from Shared() to CloseShared(). QPointer also notices a deletion
// by anyone else.
QPointer<ucSliderTip>& SharedTip() {
    static QPointer<ucSliderTip> tip;
    return tip;
}

// A hidden tip in its design state whose native window exists: creating an X window, its
// properties and its backing store costs the GUI thread milliseconds of round trips, which a
// press would otherwise pay before its change is heard. A closed tip becomes the prepared one.
QPointer<ucSliderTip>& PreparedTip() {
    static QPointer<ucSliderTip> tip;
    return tip;
}

}  // namespace

ucSliderTip& ucSliderTip::Shared() {
    if (!SharedTip()) {
        if (PreparedTip()) {
            SharedTip() = PreparedTip();
            PreparedTip() = nullptr;
        } else {
            SharedTip() = new ucSliderTip();
        }
    }
    return *SharedTip();
}

ucSliderTip* ucSliderTip::SharedIfLoaded() {
    return SharedTip().data();
}

void ucSliderTip::CloseShared() {
    QPointer<ucSliderTip> tip = SharedTip();
    SharedTip() = nullptr;
    // Without an application object the window cannot be hidden or destroyed safely; it goes
    // with the process then.
    if (!tip || !qApp) {
        return;
    }
    if (PreparedTip()) {
        delete tip.data();
        return;
    }
    tip->hide();
    tip->ResetToDesign();
    PreparedTip() = tip;
}

void ucSliderTip::Prepare() {
    if (SharedTip() || PreparedTip() || !qApp) {
        return;
    }
    auto* tip = new ucSliderTip();
    tip->winId();
    PreparedTip() = tip;
}

void ucSliderTip::DropPrepared() {
    if (PreparedTip() && qApp) {
        delete PreparedTip().data();
    }
    PreparedTip() = nullptr;
}

ucSliderTip::ucSliderTip()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      lblTip_(new QLabel(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // No title: window lists and title readers would show an internal name, and the tip's
    // label already says what it shows.
    setWindowTitle(QString());
    setFont(DesignFont(QStringLiteral("Tahoma"), 8.25));

    QPalette palette = lblTip_->palette();
    palette.setColor(QPalette::WindowText, SystemColor(SystemColorIndex::WindowText));
    lblTip_->setPalette(palette);
    lblTip_->setAutoFillBackground(false);
    lblTip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTip_->setMargin(0);
    lblTip_->setIndent(0);
    lblTip_->setFocusPolicy(Qt::NoFocus);
    ResetToDesign();
    TakeNoFocus(*this);
}

void ucSliderTip::ResetToDesign() {
    // Design size, 600 x 345 twips; the first placement replaces it.
    resize(40, 23);
    lblTip_->setText(QStringLiteral("lblTip"));
    const QFontMetrics metrics(font());
    lblTip_->setGeometry(2, 1, metrics.horizontalAdvance(lblTip_->text()), metrics.height());
    DrawBorder();
}

QSize ucSliderTip::SetText(const QString& text) {
    const QFontMetrics metrics(font());
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    lblTip_->setText(text);
    lblTip_->setGeometry(QRect(QPoint(2, 1), size));
    lblTip_->update();
    return size;
}

QString ucSliderTip::Text() const {
    return lblTip_->text();
}

QRect ucSliderTip::LabelGeometry() const {
    return lblTip_->geometry();
}

void ucSliderTip::resizeEvent(QResizeEvent* /*event*/) {
    DrawBorder();
}

void ucSliderTip::DrawBorder() {
    const int SW = width(), SH = height();
    if (surface_.size() != size()) {
        surface_ = size().isEmpty() ? QImage() : QImage(size(), QImage::Format_RGB32);
    }
    if (surface_.isNull()) {
        return;
    }
    surface_.fill(SystemColor(SystemColorIndex::InfoBackground));
    QPainter painter(&surface_);
    // End points lie just outside the surface, as the line rule's exclusive ends do.
    auto line = [&](int x0, int y0, int x1, int y1, SystemColorIndex color) {
        painter.fillRect(
            QRect(QPoint(x0, y0), QPoint(x1 == x0 ? x1 : x1 - 1, y1 == y0 ? y1 : y1 - 1)),
            SystemColor(color));
    };
    line(0, 0, SW, 0, SystemColorIndex::Highlight3D);
    line(0, 0, 0, SH, SystemColorIndex::Highlight3D);
    line(SW - 1, 0, SW - 1, SH, SystemColorIndex::DarkShadow3D);
    line(0, SH - 1, SW, SH - 1, SystemColorIndex::DarkShadow3D);
    update();
}

void ucSliderTip::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!surface_.isNull()) {
        painter.drawImage(event->rect().topLeft(), surface_, event->rect());
    }
}

}  // namespace tonvex
