#include "capturearea/windowcapturedialog.h"

#include "capturearea/windowcapturedelegate.h"
#include "capturearea/windowcapturemodel.h"
#include "services/korsystem.h"
#include "widgets/korlistview.h"
#include "widgets/korwarningdialog.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// The chosen title is elided to this width.
constexpr int kNameWidth = 450;
} // namespace

WindowCaptureDialog::WindowCaptureDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    _setupUi();
    setWindowTitle(tr("窗口录制"));

    m_model = new WindowCaptureModel(m_listView);
    m_delegate = new WindowCaptureDelegate(m_listView);
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(m_delegate);

    connect(m_refreshButton, &QPushButton::clicked, this, &WindowCaptureDialog::_onRefreshClicked);
    connect(m_listView, &KORListView::currentIndexChanged, this, &WindowCaptureDialog::_onCurrentChanged);
    connect(m_listView, &QAbstractItemView::doubleClicked, this, [this] { _onOk(); });
    connect(m_okButton, &QPushButton::clicked, this, &WindowCaptureDialog::_onOk);
    connect(m_helpButton, &QToolButton::clicked, this, &WindowCaptureDialog::_onHelp);
}

void WindowCaptureDialog::_setupUi()
{
    content->setObjectName(QStringLiteral("WindowCaptureDialog"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_headWidget = new QWidget(content);
    m_headWidget->setObjectName(QStringLiteral("head_wdiget"));
    m_headWidget->setMinimumHeight(31);
    auto *grid = new QGridLayout(m_headWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(15, 0, 20, 0);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    m_allLabel = new QLabel(tr("全部"), m_headWidget);
    m_allLabel->setObjectName(QStringLiteral("label"));
    m_allLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 14px; color: #333333; padding: 0px;}"));
    m_allLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(m_allLabel, 0, 0, 2, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    m_helpTipLabel =
        new QLabel(tr("列表中未找到窗口（窗口预览页面不显示最小化应用窗口，请将窗口最大化）点击"), m_headWidget);
    m_helpTipLabel->setObjectName(QStringLiteral("help_tip_lb"));
    m_helpTipLabel->setStyleSheet(QStringLiteral("QLabel{padding: 4px 6px 4px 6px;font-size: 10px;color: #999999;}"));
    grid->addWidget(m_helpTipLabel, 1, 2);
    m_refreshButton = new QPushButton(tr("刷新"), m_headWidget);
    m_refreshButton->setObjectName(QStringLiteral("refresh_Btn"));
    m_refreshButton->setMinimumWidth(56);
    m_refreshButton->setCursor(Qt::PointingHandCursor);
    grid->addWidget(m_refreshButton, 1, 3);
    layout->addWidget(m_headWidget);

    m_listView = new KORListView(content);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setViewMode(QListView::IconMode);
    m_listView->setSpacing(16);
    m_listView->setIconSize(QSize(150, 114));
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setLineWidth(0);
    m_listView->setFocusPolicy(Qt::StrongFocus);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listView->setMovement(QListView::Static);
    m_listView->setMouseTracking(true);
    layout->addWidget(m_listView);

    m_footWidget = new QWidget(content);
    m_footWidget->setObjectName(QStringLiteral("widget"));
    m_footWidget->setMinimumHeight(40);
    m_footWidget->setStyleSheet(QStringLiteral("QWidget#widget{border-top: 1px solid #EFEFEF;}"));
    m_footWidget->setAttribute(Qt::WA_StyledBackground);
    auto *foot = new QHBoxLayout(m_footWidget);
    foot->setObjectName(QStringLiteral("horizontalLayout_2"));
    foot->setSpacing(5);
    foot->setContentsMargins(15, 0, 15, 0);
    const QString labelStyle = QStringLiteral("QLabel{font-size: 14px;color: #333333;}");
    m_currentLabel = new QLabel(tr("录制窗口:"), m_footWidget);
    m_currentLabel->setObjectName(QStringLiteral("label_2"));
    m_currentLabel->setStyleSheet(labelStyle);
    foot->addWidget(m_currentLabel);
    m_currentNameLabel = new QLabel(tr("未选择"), m_footWidget);
    m_currentNameLabel->setObjectName(QStringLiteral("current_name_lb"));
    m_currentNameLabel->setStyleSheet(labelStyle);
    foot->addWidget(m_currentNameLabel);
    m_helpButton = new QToolButton(m_footWidget);
    m_helpButton->setObjectName(QStringLiteral("help_tBtn"));
    m_helpButton->setCursor(Qt::WhatsThisCursor);
    m_helpButton->setStyleSheet(QStringLiteral(
        "QToolButton{font-size: 10px;color: #999999;background: url(resources/vovizodi/icon/capture_help.png) center "
        "no-repeat;}"));
    m_helpButton->setToolTip(tr("1. 窗口录制模式下，你可以正常使用其他程序，录制中请勿对录制窗口调整大小或关闭，否则将会"
                                 "自动结束录制\n2. 窗口预览页面不显示最小化应用窗口，可最大化后，点击刷新按钮"));
    foot->addWidget(m_helpButton);
    foot->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(tr("确定"), m_footWidget);
    m_okButton->setObjectName(QStringLiteral("ok_btn"));
    m_okButton->setMinimumSize(56, 24);
    m_okButton->setCursor(Qt::PointingHandCursor);
    foot->addWidget(m_okButton);
    layout->addWidget(m_footWidget);

    content->resize(QSize(973, 586));
}

int WindowCaptureDialog::selectedIndex() const
{
    return m_selected.value(QStringLiteral("index"), -1).toInt();
}

int WindowCaptureDialog::selectedWinId() const
{
    return m_selected.value(QStringLiteral("winId"), -1).toInt();
}

void WindowCaptureDialog::showEvent(QShowEvent *event)
{
    m_model->refresh();
    KORFrameTitleBar::showEvent(event);
}

void WindowCaptureDialog::_onRefreshClicked()
{
    m_refreshButton->setEnabled(false);
    m_listView->clearSelection();
    m_model->refresh();
    QTimer::singleShot(500, this, [this] { m_refreshButton->setEnabled(true); });
}

void WindowCaptureDialog::_onCurrentChanged(const QModelIndex &current)
{
    const QString text = current.row() < 0 ? tr("未选择") : m_model->itemData(current).value("title").toString();
    const QFontMetrics metrics(m_currentNameLabel->font());
    m_currentNameLabel->setText(metrics.elidedText(text, Qt::ElideRight, kNameWidth));
}

void WindowCaptureDialog::_warn(const QString &message)
{
    KORWarningDialog dialog(tr("温馨提示"), message, QString(), nullptr, this);
    dialog.showCenter(this);
    dialog.exec();
}

void WindowCaptureDialog::_onOk()
{
    const QModelIndex current = m_listView->currentIndex();
    if (!current.isValid() || current.row() < 0) {
        _warn(tr("未选择录制的应用窗口程序，请先选择已打开的应用后点击确定。"));
        return;
    }
    const QVariantMap item = m_model->itemData(current);
    if (!KOR::isWindowVisible(item.value(QStringLiteral("winId")).toInt())) {
        _warn(tr("检测到所选择的应用窗口处于最小化或未打开状态，请先复原窗口，点击刷新按钮后重新选择"));
        return;
    }
    m_selected = item;
    accept();
}

void WindowCaptureDialog::_onHelp()
{
    QToolTip::showText(QCursor::pos(), m_helpButton->toolTip());
}
