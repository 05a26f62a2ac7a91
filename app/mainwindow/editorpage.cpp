#include "mainwindow/editorpage.h"

#include "main/vovizodiapp.h"
#include "services/korsystem.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

EditorPage::EditorPage(PageType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    _initUi();
    _setupStyleSheet();
    _connectSlots();
    if (m_type == VideoEditor) {
        if (auto *app = VovizodiApp::current())
            app->installReportEvent(m_downloadButton, tr("剪辑-立即打开"), tr("5.2"));
    }
}

EditorPage::EditorPage(int type, QWidget *parent)
    : EditorPage(type == FormatConverter ? FormatConverter : VideoEditor, parent)
{
}

void EditorPage::_initUi()
{
    setObjectName(QStringLiteral("EditorPage"));
    setWindowTitle(QStringLiteral("EditorPage"));
    resize(752, 394);

    m_backgroundLabel = new QLabel(this);
    m_backgroundLabel->setObjectName(QStringLiteral("label_background"));
    m_backgroundLabel->setGeometry(0, 0, 752, 394);
    m_backgroundLabel->setLineWidth(1);
    m_backgroundLabel->setCursor(Qt::PointingHandCursor);

    m_guideLabel = new QLabel(this);
    m_guideLabel->setObjectName(QStringLiteral("label_guide"));
    m_guideLabel->setGeometry(253, 88, 247, 104);
    m_guideLabel->setAlignment(Qt::AlignCenter);
    m_guideLabel->setCursor(Qt::PointingHandCursor);

    m_downloadButton = new QPushButton(tr("立即下载"), this);
    m_downloadButton->setObjectName(QStringLiteral("button_download"));
    m_downloadButton->setGeometry(301, 262, 150, 46);
    m_downloadButton->setCursor(Qt::PointingHandCursor);

    // The button lies on top.
    m_backgroundLabel->raise();
    m_guideLabel->raise();
    m_downloadButton->raise();

    m_backgroundLabel->setText(QString());
    m_guideLabel->setText(QString());
}

void EditorPage::_setupStyleSheet()
{
    if (m_type == VideoEditor) {
        m_backgroundLabel->setStyleSheet(QStringLiteral(
            "QLabel{background-color:transparent; background-image:url(resources/vovizodi/editor/background.png) "
            "center no-repeat; border:none;}"));
        m_guideLabel->setStyleSheet(QStringLiteral(
            "QLabel{background-color:transparent; background-image:url(resources/vovizodi/editor/info.png) center "
            "no-repeat; border:none;}"));
    } else {
        m_backgroundLabel->setStyleSheet(QStringLiteral(
            "QLabel{background-color:transparent; background-image:url(resources/vovizodi/editor/"
            "factory_background.png) top center no-repeat; border:none;}"));
        m_guideLabel->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;border:none;}"));
    }
    m_downloadButton->setStyleSheet(QStringLiteral(
        "QPushButton{background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, stop:0 rgba(13, 135, 239, "
        "255), stop:1 rgba(13, 165, 239, 255));color: #FFFFFF;font-size: 16px;}"));
}

void EditorPage::_connectSlots()
{
    connect(m_downloadButton, &QPushButton::clicked, this, &EditorPage::_onDownloadClicked, Qt::UniqueConnection);
}

void EditorPage::_onDownloadClicked()
{
    auto *app = VovizodiApp::current();
    if (!app)
        return;
    if (m_type == VideoEditor)
        app->on_editor_button(true, false, nullptr);
    else
        app->on_factor_button(true, false, nullptr);
}

void EditorPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_installLocation = KOR::getTolvoApp(m_type == VideoEditor ? tr("拓沃影编") : tr("拓沃转码站"));
    m_downloadButton->setText(m_installLocation.isEmpty() ? tr("立即下载") : tr("立即打开"));
}

void EditorPage::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    _onDownloadClicked();
}
