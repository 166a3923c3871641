// SPDX-License-Identifier: MIT
#include "windows/frmMain.h"

#include "core/ErrorBoundary.h"
#include "core/Rounding.h"
#include "desktop/FocusCue.h"
#include "desktop/OpenAddress.h"
#include "desktop/PlaceFollower.h"
#include "desktop/SubstituteFonts.h"
#include "desktop/SystemColors.h"
#include "desktop/Twips.h"
#include "desktop/WindowStacking.h"
#include "slider/ucSlider.h"
#include "store/StoredForm.h"
#include "windows/HotSpot.h"
#include "windows/LatencyHints.h"
#include "windows/ProgramIcon.h"
#include "windows/frmMainStoredForm.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>
#include <string>
#include <utility>

namespace tonvex {
namespace {

constexpr int kTwipsPerPixelInTable = 15;

// Places a control by its twips in the layout table; the table's twips are whole pixels.
void PlaceTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(left / kTwipsPerPixelInTable, top / kTwipsPerPixelInTable,
                        width / kTwipsPerPixelInTable, height / kTwipsPerPixelInTable);
}

QLabel* MakeReadout(QWidget* parent, int pointSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setFont(DesignFont(QStringLiteral("Arial"), pointSize, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    return label;
}

}  // namespace

frmMain::frmMain(std::unique_ptr<SoundOutput> output)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      tone_(*this, std::move(output)),
      picture_(QStringLiteral(":/tonvex/main.png")) {
    setWindowTitle(QStringLiteral("Tonvex - Beta 1"));
    setWindowIcon(ProgramIcon());
    setFixedSize(312, 72);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromValue(kFaceColorValue));
    setPalette(palette);
    setFont(DesignFont(QStringLiteral("Verdana"), 6.75));
    CreateControls();
    LoadSliders();
    ConnectEvents();
    SetUpKeyboardAndNames();
}

frmMain::~frmMain() = default;

void frmMain::CreateControls() {
    // Later children stack above earlier ones.
    lblFreq_ = MakeReadout(this, 12, true);
    lblFreq_->setObjectName(QStringLiteral("lblFreq"));
    PlaceTwips(*lblFreq_, 120, 480, 1455, 255);
    lblPeriod_ = MakeReadout(this, 9, false);
    lblPeriod_->setObjectName(QStringLiteral("lblPeriod"));
    PlaceTwips(*lblPeriod_, 120, 720, 1455, 255);
    imgSine_ = new HotSpot(this);
    imgSine_->setObjectName(QStringLiteral("imgSine"));
    PlaceTwips(*imgSine_, 4260, 330, 375, 135);
    imgSquare_ = new HotSpot(this);
    imgSquare_->setObjectName(QStringLiteral("imgSquare"));
    PlaceTwips(*imgSquare_, 3960, 660, 735, 135);
    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    PlaceTwips(*lblTitle_, 0, 0, 4695, 315);
    lblTitle_->installEventFilter(this);
    imgClose_ = new HotSpot(this);
    imgClose_->setObjectName(QStringLiteral("imgClose"));
    PlaceTwips(*imgClose_, 4455, 75, 135, 135);
    imgMinimize_ = new HotSpot(this);
    imgMinimize_->setObjectName(QStringLiteral("imgMinimize"));
    PlaceTwips(*imgMinimize_, 4260, 75, 135, 135);
    imgLink_ = new HotSpot(this);
    imgLink_->setObjectName(QStringLiteral("imgLink"));
    PlaceTwips(*imgLink_, 3450, 60, 780, 195);
    slidFreq_ = new ucSlider(this);
    slidFreq_->setObjectName(QStringLiteral("slidFreq"));
    PlaceTwips(*slidFreq_, 1680, 465, 2430, 195);
    slidAmpl_ = new ucSlider(this);
    slidAmpl_->setObjectName(QStringLiteral("slidAmpl"));
    PlaceTwips(*slidAmpl_, 1680, 810, 2430, 195);
}

void frmMain::LoadSliders() {
    const std::vector<StoredControl> stored = ParseStoredForm(frmMainStoredForm);
    for (const StoredControl& control : stored) {
        ucSlider* slider = nullptr;
        if (control.name == "slidFreq") {
            slider = slidFreq_;
        } else if (control.name == "slidAmpl") {
            slider = slidAmpl_;
        }
        if (slider == nullptr || control.className != "Tonvex.ucSlider") {
            throw std::logic_error("frmMain's stored form names an unknown control: " +
                                   control.name);
        }
        slider->ReadProperties(control.properties);
    }
}

void frmMain::ConnectEvents() {
    // Each handler stops its errors where Qt called it (CatchAtBoundary).
    auto handler = [](auto work) { return [work] { CatchAtBoundary(work); }; };
    connect(slidFreq_, &ucSlider::Change, this, handler([this] { tone_.RefreshTone(); }));
    connect(slidAmpl_, &ucSlider::Click, this, handler([this] { tone_.RefreshTone(); }));
    connect(imgSine_, &HotSpot::Click, this, handler([this] {
                tone_.SetSquareWave(false);
                tone_.RefreshTone();
            }));
    connect(imgSquare_, &HotSpot::Click, this, handler([this] {
                tone_.SetSquareWave(true);
                tone_.RefreshTone();
            }));
    connect(imgMinimize_, &HotSpot::Click, this, &QWidget::showMinimized);
    connect(imgClose_, &HotSpot::Click, this, &QWidget::close);
    // A failure to open the address is silent: nothing is shown and nothing changes.
    connect(imgLink_, &HotSpot::Click, this, handler([] { OpenAddress(HomePageUrl()); }));
    // A lost device is reported when the back end learns of it (on its own thread, which only
    // posts), not at the next refresh: the error is raised here as that refresh would raise it.
    tone_.Output().SetLossListener(
        [this, raise = handler([this] { tone_.Output().ThrowIfLost(); })] {
            QMetaObject::invokeMethod(this, raise, Qt::QueuedConnection);
        });
}

QString frmMain::HomePageUrl() {
    return QStringLiteral(TONVEX_HOME_PAGE_URL);
}

void frmMain::LoadAndShow() {
    if (!loaded_) {
        loaded_ = true;
        tone_.Load(static_cast<std::uintptr_t>(winId()));
        latencyHints_ = std::make_unique<LatencyHints>(*this, tone_.Output());
        CentreOnScreen(*this);
        FollowServerPlace(*this);
    }
    QWidget::show();
}

std::int32_t frmMain::FrequencySliderValue() {
    return slidFreq_->Value();
}

std::int32_t frmMain::AmplitudeSliderValue() {
    return slidAmpl_->Value();
}

void frmMain::ShowFrequencyReadout(const QString& text) {
    lblFreq_->setText(text);
}

void frmMain::ShowPeriodReadout(const QString& text) {
    lblPeriod_->setText(text);
    // Flat review reads the read-out beside the amplitude slider: named, it is not taken for the
    // slider's. The frequency slider speaks the period once, on arrival and in where-am-I.
    lblPeriod_->setAccessibleName(QCoreApplication::translate("frmMain", "Period %1").arg(text));
    slidFreq_->setAccessibleDescription(
        QCoreApplication::translate("frmMain", "hertz, period %1").arg(text));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lblTitle_) {
        return QWidget::eventFilter(watched, event);
    }
    // Qt's implicit grab keeps moves and the release coming to the strip while a button is held.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            CatchAtBoundary([&] { lblTitle_MouseDown(static_cast<QMouseEvent&>(*event)); });
            return true;
        case QEvent::MouseMove:
            CatchAtBoundary([&] { lblTitle_MouseMove(static_cast<QMouseEvent&>(*event)); });
            return true;
        case QEvent::MouseButtonRelease:
            CatchAtBoundary([&] { lblTitle_MouseUp(static_cast<QMouseEvent&>(*event)); });
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void frmMain::lblTitle_MouseDown(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return;
    }
    TitleDragging_ = true;
    TitleGrabX_ = RoundToInt32(static_cast<float>(event.position().x()));
    TitleGrabY_ = RoundToInt32(static_cast<float>(event.position().y()));
}

void frmMain::lblTitle_MouseMove(QMouseEvent& event) {
    if (event.buttons() != Qt::LeftButton || !TitleDragging_) {
        return;
    }
    // The window's Left plus the pointer's X inside it is the pointer's screen position, which
    // the window system reports with the event. Read from the window instead, Left lags behind
    // moves the window manager has not applied yet, and each event in between would add its
    // offset again: the window runs ahead of a fast pointer.
    const auto screenX = static_cast<float>(event.globalPosition().x());
    const auto screenY = static_cast<float>(event.globalPosition().y());
    const double tx = TwipsPerPixelX();
    const double ty = TwipsPerPixelY();
    const double left = (static_cast<double>(screenX) - TitleGrabX_) * tx;
    const double top = (static_cast<double>(screenY) - TitleGrabY_) * ty;
    // The window system places top-level windows in whole pixels.
    move(RoundToInt32(left / tx), RoundToInt32(top / ty));
}

void frmMain::lblTitle_MouseUp(QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        TitleDragging_ = false;
    }
}

void frmMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    DrawFocusCueOf(painter, *this);
}

}  // namespace tonvex
