#include "mainwindow/rovidovidiwindow.h"

// The window's menus: the dock menu (open windows and four fixed commands),
// the menu bar (built with the about and preferences roles; the frameless
// window does not show it) and the preview's context menu.

#include "ui_rovidovidimainwindow.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "tools/teleprompterdialog.h"
#include "widgets/abstractmovewindow.h"
#include "widgets/kordialog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

enum DockCommand { DockRecord = 1, DockTeleprompter = 2, DockDrawingBoard = 3, DockMainWindow = 4 };

bool listedInDock(QWidget *w)
{
    if (auto *dialog = dynamic_cast<KORDialog *>(w))
        return dialog->listedInDockMenu;
    if (auto *window = dynamic_cast<AbstractMoveWindow *>(w))
        return window->listedInDockMenu;
    return false;
}

} // namespace

void RovidovidiWindow::_installDockMenu()
{
    dockMenu = new QMenu(this);
    // QMenu::setAsDockMenu exists on macOS only; here the menu is a plain
    // menu with the same contents and logic.
    struct Entry
    {
        DockCommand data;
        QString text;
        bool checkable;
    };
    const Entry entries[] = {
        {DockRecord, tr("开始录制"), false},
        {DockTeleprompter, tr("显示提词器"), true},
        {DockDrawingBoard, tr("开启标记"), true},
        {DockMainWindow, tr("显示主界面"), false},
    };
    for (const Entry &entry : entries) {
        auto *action = new QAction(entry.text, dockMenu);
        action->setData(int(entry.data));
        action->setCheckable(entry.checkable);
        dockMenu->addAction(action);
        switch (entry.data) {
        case DockRecord:
            connect(action, &QAction::triggered, this, &RovidovidiWindow::onRecordBtnClick);
            break;
        case DockTeleprompter:
            connect(action, &QAction::triggered, this, &RovidovidiWindow::onTeleprompterButtonClicked);
            break;
        case DockDrawingBoard:
            // The board answers through the bus. A refused board (no
            // compositor, camera or audio mode) leaves the mark as it was.
            connect(action, &QAction::triggered, this, [this, action]() {
                emit GlobalSignal::g->drawingBoardButtonClicked();
                action->setChecked(drawingBoardShown);
            });
            break;
        case DockMainWindow:
            connect(action, &QAction::triggered, this, &RovidovidiWindow::onShowWindow);
            break;
        }
    }
    dockMenu->move(-300, -300);
    dockMenu->show();
    dockMenu->hide();
    connect(dockMenu, &QMenu::aboutToShow, this, &RovidovidiWindow::onDockMenuAboutToShow);
    connect(dockMenu, &QMenu::triggered, this, &RovidovidiWindow::onDockMenuActionClicked);
}

void RovidovidiWindow::onDockMenuAboutToShow()
{
    if (!dockMenu)
        return;
    dockWindows.clear();
    const QList<QAction *> before = dockMenu->actions();
    for (QAction *action : before) {
        bool isInt = false;
        const int data = action->data().toInt(&isInt);
        if (!action->data().isValid() || !isInt || data < 1) {
            dockMenu->removeAction(action);
            if (action->parent() == this || action->parent() == dockMenu)
                action->deleteLater();
        }
    }
    const QList<QAction *> fixed = dockMenu->actions();
    QAction *anchor = fixed.value(0);
    int id = -1;
    int n = 0;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (!w->isVisible() || !listedInDock(w) || w->windowTitle().isEmpty())
            continue;
        auto *action = new QAction(w->windowTitle(), this);
        action->setData(id);
        action->setCheckable(true);
        action->setChecked(w == QApplication::activeWindow() || w == QApplication::activeModalWidget()
                           || w == QApplication::activePopupWidget() || w == QApplication::focusWidget());
        dockMenu->insertAction(anchor, action);
        dockWindows.insert(id, w);
        ++n;
        --id;
    }
    if (n > 0)
        dockMenu->insertSeparator(anchor);
    for (QAction *action : fixed) {
        switch (action->data().toInt()) {
        case DockRecord:
            action->setText(GlobalSignal::g->isRecording() ? tr("停止录制") : tr("开始录制"));
            break;
        case DockTeleprompter:
            if (teleprompterDialog)
                action->setChecked(teleprompterDialog->isVisible());
            break;
        case DockDrawingBoard:
            action->setChecked(drawingBoardShown);
            break;
        default:
            break;
        }
    }
}

void RovidovidiWindow::onDockMenuActionClicked(QAction *action)
{
    if (!action || !action->data().isValid())
        return;
    QWidget *w = dockWindows.value(action->data().toInt());
    if (!w)
        return;
    if (w == this) {
        onShowWindow();
        return;
    }
    if (w->isMinimized())
        w->showNormal();
    else if (w->isHidden())
        w->show();
    w->activateWindow();
    w->raise();
}

void RovidovidiWindow::installMacMenuBar()
{
    macMenuBar = new QMenuBar(this);
    setMenuBar(macMenuBar);
    // The window is frameless and draws its own head bar; the bar keeps its
    // actions reachable (and testable) without taking space.
    macMenuBar->hide();

    helpMenu->setTitle(tr("帮助"));
    auto *about = new QAction(tr("&关于%1").arg(KORInfo::DISPLAY_APPNAME), this);
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &RovidovidiWindow::onAboutAction);

    auto *appMenu = new QMenu(macMenuBar);
    auto *preferences = new QAction(tr("偏好设置"), this);
    preferences->setMenuRole(QAction::PreferencesRole);
    connect(preferences, &QAction::triggered, this, &RovidovidiWindow::onSettingBtnClick);

    helpMenu->addAction(about);
    auto *guide = new QAction(tr("拓沃录屏屏幕录制引导"), this);
    connect(guide, &QAction::triggered, this, []() { emit GlobalSignal::g->popupPermissionDialog(true); });
    helpMenu->addAction(guide);

    appMenu->addAction(preferences);
    macMenuBar->addMenu(appMenu);
    macMenuBar->addMenu(helpMenu);

    QMenu *service = macMenuBar->addMenu(tr("客服"));
    connect(service->addAction(tr("客服")), &QAction::triggered, this, &RovidovidiWindow::serviceBtnClick);

    auto *message = new QMenu(tr("消息"), macMenuBar);
    connect(message->addAction(tr("消息")), &QAction::triggered, this, &RovidovidiWindow::messageBtnCLick);
    if (KORGlobalVariant::Obj()->showMessageEntry)
        macMenuBar->addMenu(message);

    QMenu *settings = macMenuBar->addMenu(tr("设置"));
    connect(settings->addAction(tr("设置")), &QAction::triggered, this, &RovidovidiWindow::onSettingBtnClick);
}

void RovidovidiWindow::right_button_menu() { rightClickMenu = new QMenu(this); }
