#include "settings/settingdialog.h"

#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "settings/broadcastsetting.h"
#include "settings/fingertabbarwidget.h"
#include "settings/functionsetting.h"
#include "settings/isettingnavbase.h"
#include "settings/mytabwidget.h"
#include "settings/settingnavaudio.h"
#include "settings/settingnavbase.h"
#include "settings/settingnavbasevendle.h"
#include "settings/settingnavhotkey.h"
#include "settings/settingnavmouse.h"
#include "settings/settingnavrecord.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVariantHash>

namespace {

QString optionText(const char *key)
{
    return SettingStore::Obj()->getOption(QString::fromLatin1(key), QString()).toVariant().toString();
}

} // namespace

SettingDialog::SettingDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    setModal(false);
    const int m = shadowMargin;
    const int w = Info::Get()->SETTING_DIALOG_WIDTH;
    const int h = Info::Get()->SETTING_DIALOG_HEIGHT;
    setFixedSize(w + 2 * m, h + 2 * m - 40);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("设置"));

    initUI();

    closeAfterTest = false;
    streamTesting = false;
    connectedCount = -1;
    initStreamTest();

    voiceDevice = optionText("recordVoiceDevice");

    connect(tabWidget, &QTabWidget::currentChanged, this, &SettingDialog::onCurrentIndexChanged);
    connect(audioPage, &SettingNavAudio::changeVolume, this, &SettingDialog::changeVolume);
    connect(audioPage, &SettingNavAudio::changeVoice, this, &SettingDialog::changeVoice);
    installReports();
}

void SettingDialog::initUI()
{
    const int m = shadowMargin;
    const int w = Info::Get()->SETTING_DIALOG_WIDTH;
    const int h = Info::Get()->SETTING_DIALOG_HEIGHT;
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;

    // The grey strip behind the tab bar.
    leftWidget = new QWidget(content);
    leftWidget->setStyleSheet(QStringLiteral(
        "QWidget{background-color:#EFEFEF;border-radius: 0px;border-bottom-left-radius: 4px;}"));

    tabWidget = new MyTabWidget(content);
    tabWidget->setStyleSheet(QStringLiteral(
        "QTabBar::tab{background: '#EFEFEF'; font: 'Microsoft YaHei'; font-size: 14px;}"
        "QTabBar::tab:hover{background: '#FFFFFF';}QTabBar::tab:selected{background: '#FFFFFF';}"));

    if (rightToLeft) {
        leftWidget->setGeometry(width() - 146, 0, 140, h - 25);
        tabWidget->setGeometry(6, 0, w, h - 37);
    } else {
        leftWidget->setGeometry(0, 0, 140, h - 33);
        tabWidget->setGeometry(0, 0, w - 4, h - 124);
    }

    // The bar has to be in place before the first tab is added.
    tabBar = new FingerTabBarWidget(140, 44);
    tabWidget->_setTabBar(tabBar);
    tabWidget->setTabPosition(rightToLeft ? QTabWidget::East : QTabWidget::West);

    // Pages that are not part of the dialog hold an empty widget under
    // their title.
    recordPage = new SettingNavRecord(this);
    audioPage = new SettingNavAudio(content);
    functionPage = new FunctionSetting(content);
    broadcastPage = new BroadcastSetting(content);
    storagePage = KORInfo::IS_VENDLE ? static_cast<ISettingNavBase *>(new SettingNavBaseVendle(content))
                                     : new SettingNavBase(content);
    mousePage = new SettingNavMouse(content);
    hotkeyPage = new SettingNavHotkey(content);
    addPage(recordPage, QT_TR_NOOP("录制"));
    addPage(audioPage, QT_TR_NOOP("音频"));
    addPage(functionPage, QT_TR_NOOP("功能"));
    addPage(storagePage, QT_TR_NOOP("存储"));
    addPage(broadcastPage, QT_TR_NOOP("直播"));
    addPage(mousePage, QT_TR_NOOP("鼠标"));
    addPage(hotkeyPage, QT_TR_NOOP("热键"));

    okButton = new QPushButton(tr("确定"), content);
    cancelButton = new QPushButton(tr("取消"), content);
    applyButton = new QPushButton(tr("应用"), content);
    for (QPushButton *button : {okButton, cancelButton, applyButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("state", QStringLiteral("dialog_normal_button"));
        button->setMinimumWidth(56);
    }
    connect(okButton, &QPushButton::clicked, this, &SettingDialog::onSaved);
    connect(cancelButton, &QPushButton::clicked, this, &SettingDialog::onCancel);
    connect(applyButton, &QPushButton::clicked, this, &SettingDialog::onApply);

    // The strip is the dialog's own child, placed over the content's bottom.
    buttonWidget = new QWidget(this);
    // As high as the buttons' style makes them: a fixed 24 cut off their
    // lower edge.
    okButton->ensurePolished();
    const int stripHeight = qMax(24, okButton->sizeHint().height());
    buttonWidget->setGeometry(rightToLeft ? m + 20 : m + 120, m + 350, width() - (m + 120) - m, stripHeight);
    auto *buttonLayout = new QHBoxLayout(buttonWidget);
    buttonLayout->setSpacing(10);
    buttonLayout->setContentsMargins(0, 0, 40, 0);
    buttonLayout->addStretch();
    buttonLayout->addWidget(okButton);
    buttonLayout->addWidget(cancelButton);
    buttonLayout->addWidget(applyButton);
}

void SettingDialog::addPage(QWidget *page, const char *title)
{
    if (!page)
        page = new QWidget(content);
    const int index = tabWidget->addTab(page, tr(title));
    // Callers may name a tab by its source text in every language.
    tabBar->setTabData(index, QString::fromUtf8(title));
}

void SettingDialog::installReports()
{
    auto *app = VovizodiApp::current();
    if (!app)
        return;
    // By tab position; the mouse tab reports nothing.
    app->installReportEvent(tabWidget, QList<QVariantHash>{
                                           {{QStringLiteral("6.1"), tr("设置-录制")}},
                                           {{QStringLiteral("6.7"), tr("设置-音频")}},
                                           {{QStringLiteral("6.2"), tr("设置-功能")}},
                                           {{QStringLiteral("6.3"), tr("设置-存储")}},
                                           {{QStringLiteral("6.4"), tr("设置-直播")}},
                                           {},
                                           {{QStringLiteral("6.5"), tr("设置-热键")}},
                                       });
}

void SettingDialog::refresh()
{
    // Record, audio, hotkeys, storage, live, function, mouse.
    if (recordPage)
        recordPage->refresh();
    if (audioPage)
        audioPage->refresh();
    if (hotkeyPage)
        hotkeyPage->refresh();
    if (storagePage)
        storagePage->refresh();
    if (broadcastPage)
        broadcastPage->refresh();
    if (functionPage)
        functionPage->refresh();
    if (mousePage)
        mousePage->refresh();
}

void SettingDialog::setCurrentTab(const QString &title)
{
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (tabWidget->tabText(i) == title || tabBar->tabData(i).toString() == title) {
            tabWidget->setCurrentIndex(i);
            return;
        }
    }
}

void SettingDialog::set_show_flag(bool flag)
{
    showFlag = flag;
}

// The record page's current choices, as its last refresh or the user left them.
QString SettingDialog::definitionText() const { return recordPage ? recordPage->definitionText() : QString(); }

QString SettingDialog::fpsText() const { return recordPage ? recordPage->fpsText() : QString(); }

QString SettingDialog::formatText() const { return recordPage ? recordPage->formatText() : QString(); }

QString SettingDialog::presetText() const { return recordPage ? recordPage->presetText() : QString(); }

// The audio page's choice as its last refresh or the user left it.
bool SettingDialog::isNoise() const { return audioPage && audioPage->isNoise(); }

void SettingDialog::setVolumeValue(int volumeId, QString name, int peak, int volume, bool muted)
{
    if (audioPage)
        audioPage->setVolumeValue(volumeId, std::move(name), peak, volume, muted);
}

bool SettingDialog::_Apply()
{
    // The record page saves first and may refuse the whole apply; then
    // audio, storage, hotkeys, function and mouse. The live page saves only
    // through its check, on its own tab.
    if (recordPage && !recordPage->save())
        return false;
    if (audioPage)
        audioPage->save();
    if (storagePage)
        storagePage->save();
    if (hotkeyPage)
        hotkeyPage->save();
    if (functionPage)
        functionPage->save();
    if (mousePage)
        mousePage->save();
    voiceDevice = optionText("recordVoiceDevice");
    if (!SettingStore::Obj()->saveOption(true))
        qWarning().noquote() << "SettingDialog::_Apply the settings file could not be written; the options stay in memory";
    emit SettingStore::Obj()->settingChangeSignal();
    // The other pages stay saved whatever the live check decides.
    if (broadcastPage && tabWidget->currentWidget() == broadcastPage)
        return checkLive();
    return true;
}

void SettingDialog::onSaved()
{
    closeAfterTest = true;
    if (_Apply())
        hide();
}

void SettingDialog::onApply()
{
    closeAfterTest = false;
    _Apply();
}

void SettingDialog::onCancel()
{
    // Nothing is saved; the pages keep their edits until the next refresh.
    hide();
}

void SettingDialog::_close()
{
    hide();
}

void SettingDialog::onCurrentIndexChanged(int index)
{
    const QString title = tabWidget->tabText(index);
    if (title == tr("功能"))
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("function_button"));
    else if (title == tr("存储"))
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("save"));
    else if (title == tr("直播"))
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("live_broadcast"));
    else if (title == tr("热键"))
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("record_shortcuts"));
}

void SettingDialog::showEvent(QShowEvent *event)
{
    // Off before anything else, so that the hotkeys page can take key
    // combinations the main window would otherwise grab.
    KORGlobalVariant::Obj()->setDisableHotkey(true);
    KORFrameTitleBar::showEvent(event);
    if (!GlobalSignal::g->highDpi)
        move(x(), y() - 1);
}

void SettingDialog::hideEvent(QHideEvent *event)
{
    KORFrameTitleBar::hideEvent(event);
    KORGlobalVariant::Obj()->setDisableHotkey(false);
}
