#include "online/updatedialog.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "services/jsonhelper.h"
#include "services/korweb.h"
#include "services/networkhelper.h"
#include "services/textuitility.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimerEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kDragBandHeight = 34;
constexpr int kBodyRadius = 4;
// Keeps a dialog that may be the whole process in front of other windows.
constexpr int kRaiseIntervalMs = 1000;
// Line spacing of the change notes: added distance between lines and the
// space under each paragraph.
constexpr int kLineDistancePx = 2;
constexpr int kParagraphBottomPx = 18;

const char *const kPictures = "resources/vovizodi/blue/update/";

QString picture(const char *name)
{
    return QLatin1String(kPictures) + QLatin1String(name);
}

} // namespace

UpdateDialog::UpdateDialog(QString version, QString changeLog, int important, QWidget *parent)
    : KORFrame(parent)
    , m_important(important == 1)
    , m_version(std::move(version))
{
    draggable = true;
    dragHeight = kDragBandHeight;
    cornerRadius = kBodyRadius;
    setBackgroundBrush(QColor(QStringLiteral("#212735")));

    _setupUi();
    msg_label->setReadOnly(true);
    min_btn->hide();
    setWindowTitle(tr("更新"));
    _setupStyleSheet();

    connect(msg_label, &QTextEdit::textChanged, this, &UpdateDialog::updateTextLineHeight);
    connect(min_btn, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(check_btn, &QPushButton::clicked, this, &UpdateDialog::onCheckButtonClicked);
    connect(update_btn, &QPushButton::clicked, this, &UpdateDialog::onUpdateButtonClicked);
    connect(close_btn, &QPushButton::clicked, this, &UpdateDialog::onCloseButtonClicked);

    setUpdateMessage(m_version, changeLog, m_important);
    m_raiseTimer = startTimer(kRaiseIntervalMs);
}

void UpdateDialog::_setupUi()
{
    setObjectName(QStringLiteral("UpdateDialog"));
    resize(575, 362);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSpacing(0);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    gridLayout_2->setSpacing(0);

    auto *widget_2 = new QWidget(frame);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumHeight(43);
    auto *horizontalLayout = new QHBoxLayout(widget_2);
    horizontalLayout->setContentsMargins(15, 5, 15, 0);
    auto *label_icon = new QLabel(widget_2);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setFixedSize(22, 22);
    label_icon->setPixmap(QPixmap(QStringLiteral("resources/vovizodi/icon/record_logo_22.png")));
    horizontalLayout->addWidget(label_icon);
    horizontalLayout->addSpacing(10);
    label_title = new QLabel(tr("拓沃录屏 - 简单易用的超清录屏软件"), widget_2);
    label_title->setObjectName(QStringLiteral("label_title"));
    horizontalLayout->addWidget(label_title);
    horizontalLayout->addStretch();
    min_btn = new QPushButton(widget_2);
    min_btn->setObjectName(QStringLiteral("min_btn"));
    min_btn->setIconSize(QSize(14, 14));
    horizontalLayout->addWidget(min_btn);
    horizontalLayout->addSpacing(10);
    close_btn = new QPushButton(widget_2);
    close_btn->setObjectName(QStringLiteral("close_btn"));
    close_btn->setFixedSize(20, 20);
    horizontalLayout->addWidget(close_btn);
    gridLayout_2->addWidget(widget_2, 0, 0, 1, 2);

    auto *horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setContentsMargins(0, 10, 0, 0);
    auto *widget_3 = new QWidget(frame);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    auto *iconGrid = new QGridLayout(widget_3);
    iconGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    icon_label = new QLabel(widget_3);
    icon_label->setObjectName(QStringLiteral("icon_label"));
    icon_label->setMinimumSize(68, 89);
    iconGrid->addWidget(icon_label, 1, 1);
    iconGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    iconGrid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    iconGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    horizontalLayout_4->addWidget(widget_3, 4);

    auto *verticalLayout = new QVBoxLayout();
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    title_label = new QLabel(frame);
    title_label->setObjectName(QStringLiteral("title_label"));
    title_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title_label->setWordWrap(true);
    verticalLayout->addWidget(title_label, 2);
    msg_label = new QTextEdit(frame);
    msg_label->setObjectName(QStringLiteral("msg_label"));
    msg_label->setFocusPolicy(Qt::NoFocus);
    msg_label->setFrameShape(QFrame::NoFrame);
    verticalLayout->addWidget(msg_label, 8);
    horizontalLayout_4->addLayout(verticalLayout, 7);
    horizontalLayout_4->addSpacing(65);
    gridLayout_2->addLayout(horizontalLayout_4, 1, 0, 1, 2);

    auto *horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setSpacing(15);
    horizontalLayout_3->setContentsMargins(0, 52, 0, 30);
    // The two gaps share the free width: the button stands near the middle.
    horizontalLayout_3->addStretch(1);
    update_btn = new QPushButton(tr("立即更新"), frame);
    update_btn->setObjectName(QStringLiteral("update_btn"));
    update_btn->setMinimumSize(160, 40);
    horizontalLayout_3->addWidget(update_btn);
    auto *horizontalLayout_2 = new QHBoxLayout();
    check_btn = new QPushButton(tr("查看更新详情"), frame);
    check_btn->setObjectName(QStringLiteral("check_btn"));
    horizontalLayout_2->addWidget(check_btn);
    horizontalLayout_2->addStretch();
    horizontalLayout_3->addLayout(horizontalLayout_2, 1);
    gridLayout_2->addLayout(horizontalLayout_3, 2, 0, 1, 2);

    for (QPushButton *button : {min_btn, close_btn, update_btn, check_btn}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
    }
}

void UpdateDialog::_setupStyleSheet()
{
    const QString iconBig = KORInfo::IS_VENDLE ? QStringLiteral("resources/update/icon_big.png")
                                               : picture("icon_big.png");
    setStyleSheet(
        QStringLiteral(
            "*{font-family:Microsoft YaHei;}"
            "QFrame#frame{border-image:url('%1'); border-radius:4px;}"
            "QLabel#label_title{color:#FFFFFF; font-size:12px;}"
            "QLabel#icon_label{background:url('%2') center no-repeat;}"
            "QLabel#title_label{color:#BDC8E2; font-size:16px; font-weight:bold;}"
            "QTextEdit#msg_label{color:#BDC8E2; font-size:12px; background:transparent; border:none;}"
            "QPushButton#close_btn{border:none; background:url('%3') center no-repeat;}"
            "QPushButton#close_btn:hover{background:url('%4') center no-repeat;}"
            "QPushButton#close_btn:pressed{background:url('%5') center no-repeat;}"
            "QPushButton#update_btn{font-size:14px; color:#FFFFFF; background:#0DA5EF; border:none; border-radius:4px;}"
            "QPushButton#update_btn:hover{background:#13C8FF;}"
            "QPushButton#update_btn:pressed{background:#078BCB; color:#7FD5FF;}"
            "QPushButton#check_btn{font-size:12px; color:#0DA5EF; background:transparent; border:none;"
            " padding:0px; text-align:left;}"
            "QPushButton#check_btn:hover{color:#EF5050;}"
            "QScrollBar:vertical{width:8px; background:transparent; margin:0px; border:none;}"
            "QScrollBar::handle:vertical{background:#374054; border-radius:4px; min-height:20px;}"
            "QScrollBar::handle:vertical:hover{background:#434E65;}"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height:0px; border:none;}"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background:transparent;}")
            .arg(picture("bg.png"), iconBig, picture("close.png"), picture("close_hover.png"),
                 picture("close_pressed.png")));
}

void UpdateDialog::setUpdateMessage(const QString &version, const QString &changeLog, bool important)
{
    msg_label->setText(TextUitility::strip(changeLog, QStringLiteral("\n")));
    title_label->setText(tr("新版本：%1 更新说明").arg(version));
    if (important)
        check_btn->hide();
}

void UpdateDialog::updateTextLineHeight()
{
    if (msg_label->toPlainText().isEmpty())
        return;
    const bool blocked = msg_label->blockSignals(true);
    QTextDocument *document = msg_label->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setLineHeight(kLineDistancePx, QTextBlockFormat::LineDistanceHeight);
        format.setBottomMargin(kParagraphBottomPx);
        cursor.setBlockFormat(format);
    }
    msg_label->blockSignals(blocked);
    QTextCursor start = msg_label->textCursor();
    start.movePosition(QTextCursor::Start);
    msg_label->setTextCursor(start);
}

void UpdateDialog::onCloseButtonClicked()
{
    close();
}

void UpdateDialog::onUpdateButtonClicked()
{
    m_needUpdate = true;
    close();
}

void UpdateDialog::onCheckButtonClicked()
{
    const QString appName = KORInfo::IS_TOLVO ? QStringLiteral("tolvo") : KORInfo::PINDO_APPNAME.toLower();
    const QString address = QStringLiteral("%1?appName=%2&version=%3")
                                .arg(API::URL_UPDATE_LINK, QString::fromLatin1(QUrl::toPercentEncoding(appName)),
                                     QString::fromLatin1(QUrl::toPercentEncoding(m_version)));
    const QString reply = NetworkHelper::Obj()->get(QUrl(address));
    QString page = JsonHelper::toObject(reply).value(QStringLiteral("data")).toString();
    if (page.isEmpty()) {
        qWarning().noquote() << "UpdateDialog::onCheckButtonClicked no details address, opening the home page";
        page = API::URL_HOME_PAGE;
    }
    KOR::openUrl(QUrl(page));
}

void UpdateDialog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_raiseTimer) {
        KORFrame::timerEvent(event);
        return;
    }
    raise();
    activateWindow();
}

void UpdateDialog::closeEvent(QCloseEvent *event)
{
    if (m_important && !m_needUpdate) {
        m_exitApp = true;
        qInfo().noquote() << "UpdateDialog::closeEvent exit app";
    } else {
        qInfo().noquote() << "UpdateDialog::closeEvent close normal";
    }
    KORFrame::closeEvent(event);
    event->accept();
}
