#include "main/vovizodiapp.h"

// The tray icon, its menus and what their entries do (normal mode only).

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/modellocator.h"
#include "mainwindow/rovidovidiwindow.h"
#include "services/korsystem.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QWidget>

namespace {
// Which image the flashing icon shows next; false at start.
bool trayFlashState = false;
} // namespace

QString VovizodiApp::trayIconFile(TrayIconType type)
{
    switch (type) {
    case PausedIcon:
        return QCoreApplication::translate("VovizodiApp", "./resources/logo/logo_pause.png");
    case RecordingIcon:
        return QCoreApplication::translate("VovizodiApp", "./resources/logo/logo_recording.png");
    case NormalIcon:
        break;
    }
    return QCoreApplication::translate("VovizodiApp", "./resources/logo/logo.png");
}

void VovizodiApp::createActions()
{
    if (KORInfo::IS_TOLVO)
        return;
    recordAction = new QAction(QCoreApplication::translate("Pindo", "开始录制"), this);
    openAction = new QAction(QCoreApplication::translate("Pindo", "打开面板"), this);
    settingsAction = new QAction(QCoreApplication::translate("Pindo", "设置"), this);
    exitAction = new QAction(QCoreApplication::translate("Pindo", "退出拓沃"), this);
    tutorialAction = new QAction(QCoreApplication::translate("Pindo", "使用教程"), this);
    tutorialAction->setVisible(false);

    connect(recordAction, &QAction::triggered, this, &VovizodiApp::on_record_action);
    connect(exitAction, &QAction::triggered, this, &VovizodiApp::closeApp);
    connect(openAction, &QAction::triggered, this, &VovizodiApp::onRecordBtnClick);
    connect(settingsAction, &QAction::triggered, this, &VovizodiApp::openSettingWindow);
    connect(tutorialAction, &QAction::triggered, this, &VovizodiApp::onHelper);
}

void VovizodiApp::createTrayIcon()
{
    if (KORInfo::IS_TOLVO)
        return;
    // No widget exists to own it yet: deleteTrayIcon() deletes it.
    firstTrayMenu = new QMenu();
    firstTrayMenu->setCursor(Qt::PointingHandCursor);
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setContextMenu(firstTrayMenu);
    trayIcon->setToolTip(KORInfo::DISPLAY_APPNAME);
    setTrayIcon(NormalIcon);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &VovizodiApp::trayIconActivated);
}

void VovizodiApp::deleteTrayIcon()
{
    delete trayIcon;
    trayIcon = nullptr;
    delete firstTrayMenu;
    firstTrayMenu = nullptr;
}

void VovizodiApp::createMainTray(bool withoutSettings)
{
    if (KORInfo::IS_TOLVO || !trayIcon)
        return;
    mainTrayMenu = new QMenu(mainWindow);
    mainTrayMenu->setCursor(Qt::PointingHandCursor);
    mainTrayMenu->addAction(recordAction);
    mainTrayMenu->addAction(openAction);
    if (!withoutSettings)
        mainTrayMenu->addAction(settingsAction);
    mainTrayMenu->addAction(exitAction);
    trayIcon->setContextMenu(mainTrayMenu);
    mainTrayCreated = true;
}

void VovizodiApp::_addSystemTryIcon()
{
    if (!mainTrayCreated)
        createMainTray(false);
}

void VovizodiApp::setTrayIcon(TrayIconType type)
{
    if (KORInfo::IS_TOLVO || !trayIcon)
        return;
    trayIcon->setIcon(QIcon(trayIconFile(type)));
    trayIcon->setProperty("trayIconType", int(type));
    trayIcon->show();
}

void VovizodiApp::setRecordingTrayIcon()
{
    setTrayIcon(RecordingIcon);
}

void VovizodiApp::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    retranslateMenu();
    if (reason != QSystemTrayIcon::DoubleClick || windowState != 0)
        return;
    onRecordBtnClick();
}

void VovizodiApp::retranslateMenu()
{
    if (menuTranslated || !exitAction)
        return;
    menuTranslated = true;
    exitAction->setText(QCoreApplication::translate("Pindo", "退出"));
    openAction->setText(QCoreApplication::translate("Pindo", "主界面"));
    settingsAction->setText(QCoreApplication::translate("Pindo", "设置"));
    tutorialAction->setText(QCoreApplication::translate("Pindo", "使用教程"));
}

void VovizodiApp::on_set_record_action_text()
{
    if (KORInfo::IS_TOLVO || !mainWindow || !recordAction)
        return;
    if (GlobalSignal::g->isRecording()) {
        recordAction->setText(QCoreApplication::translate("VovizodiApp", "结束录制"));
        KOR::cancleShutdownSystem();
    } else {
        recordAction->setText(QCoreApplication::translate("Pindo", "开始录制"));
    }
}

void VovizodiApp::onRecordBtnClick()
{
    if (!mainWindow) {
        if (ModelLocator::Get()->isExiting) {
            qInfo().noquote() << "VovizodiApp::onRecordBtnClick skip: the application is exiting";
            return;
        }
        mainWindow = RovidovidiWindow::getInstance();
    }
    mainWindow->onShowWindow();
    if (!KORInfo::IS_TOLVO && !mainTrayCreated)
        createMainTray(false);
    windowState = 0;
}

void VovizodiApp::on_record_action()
{
    if (!mainWindow)
        return;
    mainWindow->onRecordBtnClick();
}

void VovizodiApp::openSettingWindow()
{
    if (mainWindow) {
        mainWindow->onSettingBtnClick();
        return;
    }
    if (trayIcon)
        trayIcon->showMessage(QCoreApplication::translate("Pindo", "提示"),
                              QCoreApplication::translate("Pindo", "录像器没有启动"),
                              QSystemTrayIcon::Information, 10000);
}

void VovizodiApp::onHelper()
{
    openUrl(API::URL_QQ_HELP);
}

void VovizodiApp::onFlashTrayIcon()
{
    const bool before = trayFlashState;
    trayFlashState = !trayFlashState;
    setTrayIcon(before ? RecordingIcon : NormalIcon);
}
