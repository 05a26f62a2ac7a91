// The main window's part of the on-screen tools: when the drawing board and
// the zoom view may appear and over which area, the teleprompter's showing
// and first place, keeping the main window and the floating toolbar out of
// the recording with the teleprompter, the floating toolbar's behaviour
// cycle, and the subtitle viewer for a file-list row.

#include "mainwindow/rovidovidiwindow.h"

#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korglobalvariant.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/recordmodekeys.h"
#include "mainwindow/vovizodiwidget.h"
#include "media/datacenter.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"
#include "services/screenhelper.h"
#include "subtitles/subtitleviewdialog.h"
#include "tools/drawingboard.h"
#include "tools/floatwindow.h"
#include "tools/teleprompterdialog.h"
#include "tools/zoomdrawingboard.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {
const char *const kSuspensionKey = "suspension";
const char *const kPlacedProperty = "__isShowed";

// The board and the zoom view appear only over the screen (whole screen and
// region).
bool toolsAllowedInMode(int recordModeKey) { return RecordModeKeys::capturesScreen(recordModeKey); }
} // namespace

void RovidovidiWindow::connectToolSlots()
{
    connect(vovizodiWidget->drawingBtn, &QPushButton::clicked, this, &RovidovidiWindow::onDrawingBoardButtonClicked);
    connect(vovizodiWidget->teleprompterBtn, &QPushButton::clicked, this,
            &RovidovidiWindow::onTeleprompterButtonClicked);
    connect(vovizodiWidget->floatWindowBtn, &QPushButton::clicked, this, &RovidovidiWindow::onFloatWindowClicked);
    connect(GlobalSignal::g, &GlobalSignal::drawingBoardButtonClicked, this, &RovidovidiWindow::onDrawingBoardClicked);
    connect(GlobalSignal::g, &GlobalSignal::showDrawingBoard, this, &RovidovidiWindow::onShowDrawingBoard);
    connect(GlobalSignal::g, &GlobalSignal::hideDrawingBoard, this, &RovidovidiWindow::onHideDrawingBoard);
    connect(GlobalSignal::g, &GlobalSignal::resetDrawingBoardGeom, this, &RovidovidiWindow::onResetDrawingBoardGeom);
    connect(GlobalSignal::g, &GlobalSignal::editSubtitle, this, &RovidovidiWindow::onEditSubtitle);
    connect(GlobalSignal::g, &GlobalSignal::drawingBoardIsVisibleChanged, this,
            [this](bool visible) { drawingBoardShown = visible; });
    if (floatWindow)
        connect(floatWindow, &FloatWindow::zoomSignal, this, &RovidovidiWindow::onZoomClicked);
    if (teleprompterDialog)
        connect(teleprompterDialog, &TeleprompterDialog::displayAffinityChanged, this,
                &RovidovidiWindow::onHideTeleprompterChanged);
}

// --- drawing board -------------------------------------------------------------

DrawingBoard *RovidovidiWindow::ensureDrawingBoard()
{
    if (!drawingBoard) {
        drawingBoard = new DrawingBoard(nullptr);
        // Without a parent; it goes with the window at exit.
        connect(this, &QObject::destroyed, drawingBoard, &QObject::deleteLater);
    }
    return drawingBoard;
}

QRect RovidovidiWindow::drawingBoardArea() const
{
    if (ModelLocator::Get()->getRecordMode() == Info::Get()->RECORD_MODE_FULL_SCREEN)
        return ScreenHelper::get_screen_geom(GlobalSignal::g->screenIndex);
    return drawingBoardGeometry;
}

bool RovidovidiWindow::showDrawingBoardOverArea()
{
    DrawingBoard *board = ensureDrawingBoard();
    if (!board->checkCanShow())
        return false;
    board->setGeometry(drawingBoardArea());
    board->changeDrawType(Info::DRAW_PEN);
    board->show();
    if (!board->isVisible())
        return false;
    KORGlobalVariant::Obj()->drawingBoardVisible = true;
    emit GlobalSignal::g->drawingBoardIsVisibleChanged(true);
    return true;
}

void RovidovidiWindow::onDrawingBoardClicked()
{
    DrawingBoard *board = ensureDrawingBoard();
    if (board->isVisible()) {
        board->onClose();
        emit GlobalSignal::g->drawingBoardIsVisibleChanged(false);
        return;
    }
    if (!toolsAllowedInMode(recordModeKey)) {
        qInfo() << "RovidovidiWindow::onDrawingBoardClicked skip: record mode" << recordModeKey;
        return;
    }
    showDrawingBoardOverArea();
}

void RovidovidiWindow::onDrawingBoardButtonClicked()
{
    onDrawingBoardClicked();
    if (drawingBoard && drawingBoard->isVisible() && drawingBoardShown) {
        // From the options page the mouse keeps reaching the windows below.
        drawingBoard->changeDrawType(Info::DRAW_MOUSE);
        activateWindow();
    }
}

void RovidovidiWindow::onShowDrawingBoard()
{
    if (!toolsAllowedInMode(recordModeKey)) {
        qInfo() << "RovidovidiWindow::onShowDrawingBoard skip: record mode" << recordModeKey;
        return;
    }
    if (ensureDrawingBoard()->isVisible())
        return;
    showDrawingBoardOverArea();
}

void RovidovidiWindow::onHideDrawingBoard()
{
    if (drawingBoard && drawingBoard->isVisible())
        drawingBoard->onClose();
}

void RovidovidiWindow::onResetDrawingBoardGeom(const QRect &rect)
{
    drawingBoardGeometry = rect;
    if (drawingBoard && ModelLocator::Get()->getRecordMode() != Info::Get()->RECORD_MODE_FULL_SCREEN)
        drawingBoard->setGeometry(rect);
}

// --- zoom view -------------------------------------------------------------------

void RovidovidiWindow::onZoomClicked()
{
    if (zoomDrawingBoard) {
        zoomDrawingBoard->closeZoom();
        return;
    }
    if (!GlobalSignal::g->isRecording() || !toolsAllowedInMode(recordModeKey) || !isEnabled()) {
        qInfo() << "RovidovidiWindow::onZoomClicked skip: recording" << GlobalSignal::g->isRecording() << "mode"
                << recordModeKey << "enabled" << isEnabled();
        return;
    }
    QRect area;
    if (recordModeKey == RecordModeKeys::Region) {
        if (!redFrame) {
            qWarning() << "RovidovidiWindow::onZoomClicked skip: no region frame";
            return;
        }
        area = redFrame->recordGeometry();
    } else {
        area = ScreenHelper::get_screen_geom(monitorId);
    }
    if (!area.isValid()) {
        qWarning() << "RovidovidiWindow::onZoomClicked skip: no recorded area" << area;
        return;
    }
    ZoomDrawingBoard view(this);
    view.setGeometry(area);
    zoomDrawingBoard = &view;
    view.exec();
    zoomDrawingBoard = nullptr;
}

// --- teleprompter ----------------------------------------------------------------

void RovidovidiWindow::onTeleprompterButtonClicked()
{
    if (!teleprompterDialog)
        return;
    if (teleprompterDialog->isVisible()) {
        teleprompterDialog->hide();
        return;
    }
    teleprompterDialog->show();
    if (teleprompterDialog->property(kPlacedProperty).toBool())
        return;
    teleprompterDialog->setProperty(kPlacedProperty, true);
    const QRect main = frameGeometry();
    const int x = main.x() + (main.width() - teleprompterDialog->width()) / 2;
    int y = main.y() - teleprompterDialog->height();
    QScreen *screen = QGuiApplication::screenAt(main.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        y = std::max(y, screen->geometry().top());
    teleprompterDialog->move(x, y);
}

void RovidovidiWindow::onHideTeleprompterChanged(bool hide)
{
    OBSVovizodi *rec = recorder();
    if (!rec)
        return;
    rec->excludeFromCapture(quint64(winId()), hide);
    if (floatWindow)
        rec->excludeFromCapture(quint64(floatWindow->winId()), hide);
}

// --- floating toolbar ------------------------------------------------------------

void RovidovidiWindow::onFloatWindowClicked()
{
    const int next = (SettingStore::Obj()->getOption(QLatin1String(kSuspensionKey), 0).toInt() + 1) % 3;
    if (floatWindow) {
        floatWindow->setDisplayMode(next);
        floatWindow->setAutoDock(next == 0);
        if (GlobalSignal::g->isRecording()) {
            if (next == 2) {
                floatWindow->hide();
            } else {
                floatWindow->show();
                if (next == 1)
                    floatWindow->regain();
                else
                    floatWindow->check();
            }
        }
    }
    vovizodiWidget->setFloatWindowText(next);
    // In memory; the next save writes it.
    SettingStore::Obj()->setOption(QLatin1String(kSuspensionKey), next);
}

// --- subtitle viewer -------------------------------------------------------------

void RovidovidiWindow::onEditSubtitle(int row, const QString &subtitleFilename)
{
    if (subtitleFilename.isEmpty() || !QFileInfo::exists(subtitleFilename)) {
        qWarning() << "RovidovidiWindow::onEditSubtitle skip: no subtitle file for row" << row << subtitleFilename;
        return;
    }
    // A row at or past the list's end went away since the list asked; -1
    // views the file without a video to add it to.
    if (row >= DataCenter::Obj()->videoList()->size()) {
        qWarning() << "RovidovidiWindow::onEditSubtitle skip: no video at row" << row;
        return;
    }
    SubtitleViewDialog dialog(this);
    dialog.setSubtitleFilename(row, subtitleFilename);
    if (dialog.exec() != 1 || row < 0)
        return;
    QTimer::singleShot(10, GlobalSignal::g, [row]() { emit GlobalSignal::g->addSubtitleToVideoByIndex(row); });
}

void RovidovidiWindow::on_preview_widget_update_timer_timeout()
{
    if (RecordPreview *p = preview())
        p->setUpdatesEnabled(false);
}
