#include "media/listwidgetpage.h"

#include "core/globalsignal.h"
#include "main/vovizodiapp.h"
#include "mainwindow/lriconbotton.h"
#include "media/listwidget.h"
#include "media/locallistview.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString tr_(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

const char *const kTabNormalText =
    "QLabel{background-color:transparent;font-family:Microsoft YaHei; font-size:14px; color: #999999;}";
const char *const kTabActiveText =
    "QLabel{background-color:transparent;font-family:Microsoft YaHei; font-size:14px; color: #0DA5EF;}";
} // namespace

ListWidgetPage::ListWidgetPage(QWidget *parent) : QWidget(parent)
{
    buildForm();

    m_videoPane = new ListWidget(QStringLiteral("video"), stackedWidget);
    m_screenshotPane = new ListWidget(QStringLiteral("screenshot"), stackedWidget);
    m_screenshotPane->nameTitle()->setText(tr_("ListWidgetPage", "截屏名"));
    m_screenshotPane->folderLabel()->setText(tr_("ListWidgetPage", "当前截屏存储目录:"));
    stackedWidget->addWidget(m_videoPane);
    stackedWidget->addWidget(m_screenshotPane);
    stackedWidget->setCurrentIndex(0);

    m_videoPane->listView()->setUploadedDatas(QStringLiteral("video"));
    m_screenshotPane->listView()->setUploadedDatas(QStringLiteral("screenshot"));

    pushButton_video->setStylesheetInfo(QStringLiteral("resources/vovizodi/icon/video_normal.png"),
                                        QStringLiteral("resources/vovizodi/icon/video_selected.png"),
                                        QString::fromLatin1(kTabNormalText), QString::fromLatin1(kTabActiveText));
    pushButton_picture->setStylesheetInfo(QStringLiteral("resources/vovizodi/icon/picture_normal.png"),
                                          QStringLiteral("resources/vovizodi/icon/picture_selected.png"),
                                          QString::fromLatin1(kTabNormalText), QString::fromLatin1(kTabActiveText));
    pushButton_video->setChecked(true);

    connect(pushButton_video, &QPushButton::clicked, this, [this] { showPane(0); });
    connect(pushButton_picture, &QPushButton::clicked, this, [this] { showPane(1); });
    connect(GlobalSignal::g, &GlobalSignal::addSubtitleToVideoByIndex, m_videoPane, &ListWidget::onAddSubtitleToVideo);

    if (auto *app = VovizodiApp::current()) {
        const auto report = [app](QAbstractButton *button, const char *label, const char *code) {
            app->installReportEvent(button, tr_("ListWidgetPage", label), tr_("ListWidgetPage", code));
        };
        report(pushButton_video, QT_TRANSLATE_NOOP("ListWidgetPage", "列表-视频列表"), "3.1");
        report(pushButton_picture, QT_TRANSLATE_NOOP("ListWidgetPage", "列表-截图列表"), "3.2");
        report(m_videoPane->setFolderButton(), QT_TRANSLATE_NOOP("ListWidgetPage", "列表-视频存储目录-设置目录"), "3.4.1");
        report(m_videoPane->openFolderButton(), QT_TRANSLATE_NOOP("ListWidgetPage", "列表-视频存储目录-打开目录"), "3.4.2");
        report(m_screenshotPane->setFolderButton(), QT_TRANSLATE_NOOP("ListWidgetPage", "列表-截图存储目录-设置目录"), "3.5.1");
        report(m_screenshotPane->openFolderButton(), QT_TRANSLATE_NOOP("ListWidgetPage", "列表-截图存储目录-打开目录"), "3.5.2");
    }
}

void ListWidgetPage::buildForm()
{
    setObjectName(QStringLiteral("ListWidgetPage"));
    resize(743, 394);
    setWindowTitle(tr_("ListWidgetPage", "Form"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 10, 0, 0);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedSize(712, 46);
    widget->setStyleSheet(QStringLiteral("QWidget#widget\n{\nborder-radius: 2px;\n}\nQWidget\n{\nbackground: #FFFFFF;\n}"));
    horizontalLayout->addWidget(widget);
    horizontalLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);

    const auto tab = [this](const char *name, const QRect &geometry, const QString &text) {
        auto *button = new LRIconBotton(widget, QString(), QString(), QString(), QString(), 1);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setText(text);
        return button;
    };
    pushButton_video = tab("pushButton_video", QRect(0, 0, 359, 46), tr_("ListWidgetPage", "视频列表"));
    pushButton_picture = tab("pushButton_picture", QRect(361, 0, 351, 46), tr_("ListWidgetPage", "截屏列表"));
    pushButton_video->setChecked(true);

    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(359, 13, 2, 20);
    label->setFixedSize(2, 20);
    label->setStyleSheet(QStringLiteral("QLabel{background: #F0F0F0;}"));

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    verticalLayout->addWidget(stackedWidget);

    label_bottom_line = new QLabel(this);
    label_bottom_line->setObjectName(QStringLiteral("label_bottom_line"));
    label_bottom_line->setFixedHeight(1);
    label_bottom_line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label_bottom_line->setStyleSheet(QStringLiteral("QLabel{background: \"#EFEFEF\";}"));
    verticalLayout->addWidget(label_bottom_line);
}

void ListWidgetPage::showPane(int index)
{
    if (stackedWidget->currentIndex() == index)
        return;
    stackedWidget->setCurrentIndex(index);
    // The pane that is left forgets its selection and multi-select.
    ListWidget *left = index == 0 ? m_screenshotPane : m_videoPane;
    left->listView()->clearSelection();
    left->setIsMultiSelect(false);
}

void ListWidgetPage::uncheck()
{
    m_videoPane->listView()->uncheck();
    m_screenshotPane->listView()->uncheck();
}

void ListWidgetPage::clearMultiSelection()
{
    for (ListWidget *pane : {m_videoPane, m_screenshotPane}) {
        pane->listView()->clearSelection();
        pane->setIsMultiSelect(false);
    }
}
