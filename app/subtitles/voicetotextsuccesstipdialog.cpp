#include "subtitles/voicetotextsuccesstipdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QSize kContentSize(330, 210);
constexpr int kButtonMargin = 20;
constexpr int kButtonSpacing = 10;
} // namespace

VoiceToTextSuccessTipDialog::VoiceToTextSuccessTipDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    _setupUi();
    setWindowTitle(tr("语音转文字"));
    // The answers of longer translations need more than the form's width:
    // the tip grows rather than cut them.
    content->ensurePolished();
    const int row = ui.pushButtonAddToVideo->sizeHint().width() + ui.pushButtonView->sizeHint().width()
                    + kButtonSpacing + 2 * kButtonMargin;
    content->resize(QSize(std::max(kContentSize.width(), row), kContentSize.height()));
    connect(ui.pushButtonAddToVideo, &QPushButton::clicked, this, &VoiceToTextSuccessTipDialog::onAddSubtitleToVideo);
    connect(ui.pushButtonView, &QPushButton::clicked, this, &VoiceToTextSuccessTipDialog::onViewSubtitle);
}

void VoiceToTextSuccessTipDialog::_setupUi()
{
    content->setObjectName(QStringLiteral("VoiceToTextSuccessTipDialog"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(0);

    ui.stackedWidget = new QStackedWidget(content);
    ui.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto *page = new QWidget(ui.stackedWidget);
    page->setObjectName(QStringLiteral("page"));
    auto *text = new QVBoxLayout(page);
    text->setContentsMargins(40, 0, 40, 0);
    ui.labelStatus = new QLabel(tr("字幕文件已保存到视频存储目录"), page);
    ui.labelStatus->setObjectName(QStringLiteral("labelStatus"));
    ui.labelStatus->setAlignment(Qt::AlignCenter);
    ui.labelStatus->setWordWrap(true);
    text->addStretch(1);
    text->addWidget(ui.labelStatus);
    text->addStretch(1);
    ui.stackedWidget->addWidget(page);
    ui.stackedWidget->setCurrentIndex(0);
    column->addWidget(ui.stackedWidget, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(kButtonMargin, 0, kButtonMargin, 0);
    buttons->setSpacing(kButtonSpacing);
    auto makeButton = [this](const char *name, const QString &label) {
        auto *button = new QPushButton(label, content);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(56, 24);
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };
    ui.pushButtonAddToVideo = makeButton("pushButtonAddToVideo", tr("生成带字幕的视频"));
    ui.pushButtonView = makeButton("pushButtonView", tr("查看或修改字幕"));
    buttons->addStretch(1);
    buttons->addWidget(ui.pushButtonAddToVideo);
    buttons->addWidget(ui.pushButtonView);
    buttons->addStretch(1);
    column->addLayout(buttons);
}

void VoiceToTextSuccessTipDialog::onAddSubtitleToVideo()
{
    done(AddSubtitleToVideo);
}

void VoiceToTextSuccessTipDialog::onViewSubtitle()
{
    done(ViewSubtitle);
}
