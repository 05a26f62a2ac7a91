#include "subtitles/subtitleviewdialog.h"

#include "widgets/korwarningdialog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpacerItem>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Longer file names are cut in the title.
constexpr int kTitleNameLength = 50;
} // namespace

SubtitleViewDialog::SubtitleViewDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    draggable = true;
    dragHeight = 32;
    resizable = true;
    showResizeCursors = true;
    _setupUi();
    content->resize(QSize(822, 494));
    _updateTextStyleSheet(m_textColor, m_fontSize);
    setSubtitleFilename(-1, QString());
    _connectSlots();
}

void SubtitleViewDialog::_setupUi()
{
    content->setObjectName(QStringLiteral("SubtitleViewDialog"));
    auto *grid = new QGridLayout(content);
    ui.plainTextEditContent = new QPlainTextEdit(content);
    ui.plainTextEditContent->setObjectName(QStringLiteral("plainTextEditContent"));
    grid->addWidget(ui.plainTextEditContent, 0, 0);

    auto *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto makeButton = [this, buttons](const char *name, const QString &text, int minWidth) {
        auto *button = new QPushButton(text, content);
        button->setObjectName(QLatin1String(name));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(minWidth);
        buttons->addWidget(button);
        return button;
    };
    ui.pushButtonAddSubtitleToVideo = makeButton("pushButtonAddSubtitleToVideo", tr("生成带字幕的视频"), 0);
    ui.pushButtonOk = makeButton("pushButtonOk", tr("保存"), 72);
    ui.pushButtonCancel = makeButton("pushButtonCancel", tr("取消"), 72);
    grid->addLayout(buttons, 1, 0);
}

void SubtitleViewDialog::_connectSlots()
{
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &SubtitleViewDialog::onCancelButtonClicked);
    connect(ui.pushButtonOk, &QPushButton::clicked, this, &SubtitleViewDialog::onOkButtonClicked);
    connect(ui.pushButtonAddSubtitleToVideo, &QPushButton::clicked, this,
            &SubtitleViewDialog::onAddSubtitleToVideoClicked);
}

void SubtitleViewDialog::_initUi()
{
    _updateTextStyleSheet(m_textColor, m_fontSize);
}

void SubtitleViewDialog::_updateTextStyleSheet(const QColor &color, int size)
{
    QString sheet = QStringLiteral(
        "QPlainTextEdit{background-color: #F7F7F7; color: #color#; border: none; border-radius: 4px; font-family: "
        "'Microsoft YaHei'; font-size: #size#px;}");
    sheet.replace(QLatin1String("#color#"), color.name());
    sheet.replace(QLatin1String("#size#"), QString::number(size));
    ui.plainTextEditContent->setStyleSheet(sheet);
}

void SubtitleViewDialog::setSubtitleFilename(int index, const QString &filename)
{
    m_index = index;
    m_subtitleFilename = filename;
    if (filename.isEmpty()) {
        KORFrameTitleBar::setWindowTitle(tr("查看字幕"));
    } else {
        QString name = QFileInfo(filename).fileName();
        if (name.size() > kTitleNameLength)
            name = name.left(kTitleNameLength) + QStringLiteral("...");
        KORFrameTitleBar::setWindowTitle(tr("查看字幕 - %1").arg(name));
    }
    _loadData();
}

void SubtitleViewDialog::_loadData()
{
    if (m_subtitleFilename.isEmpty()) {
        qInfo() << "SubtitleViewDialog::_loadData skip: 文件名为空";
        return;
    }
    if (!QFileInfo::exists(m_subtitleFilename)) {
        qInfo() << "SubtitleViewDialog::_loadData skip: 文件不存在" << m_subtitleFilename;
        return;
    }
    QFile file(m_subtitleFilename);
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "SubtitleViewDialog::_loadData skip: cannot read" << m_subtitleFilename << file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    ui.plainTextEditContent->setPlainText(QString::fromUtf8(bytes));
}

bool SubtitleViewDialog::_save()
{
    // Written aside and put in place whole: a failed save leaves the old file
    // as it was, and the edits stay in the editor.
    QSaveFile file(m_subtitleFilename);
    const QByteArray bytes = ui.plainTextEditContent->toPlainText().toUtf8();
    if (!m_subtitleFilename.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.commit())
        return true;
    qWarning().noquote() << "SubtitleViewDialog::_save failed:" << m_subtitleFilename << file.errorString();
    KORWarningDialog warning(QString(), tr("字幕文件保存失败：\n%1").arg(QDir::toNativeSeparators(m_subtitleFilename)),
                             QString(), nullptr, this);
    warning.showCenter(this);
    warning.exec();
    return false;
}

void SubtitleViewDialog::onOpenButtonClicked() {}

void SubtitleViewDialog::onOkButtonClicked()
{
    if (_save())
        close();
}

void SubtitleViewDialog::onCancelButtonClicked()
{
    close();
}

void SubtitleViewDialog::onFontSizeChanged(int value)
{
    m_fontSize = std::clamp(value, int(MinFontSize), int(MaxFontSize));
    _updateTextStyleSheet(m_textColor, m_fontSize);
}

void SubtitleViewDialog::onAddSubtitleToVideoClicked()
{
    if (_save())
        done(1);
}

void SubtitleViewDialog::wheelEvent(QWheelEvent *event)
{
    if (m_controlHeld) {
        // Sideways movement of a touchpad when it reports pixels; an ordinary
        // wheel on X11 reports none, so its turn decides.
        const bool larger = event->pixelDelta().isNull() ? event->angleDelta().y() > 0 : event->pixelDelta().x() > 0;
        onFontSizeChanged(m_fontSize + (larger ? 1 : -1));
    }
    QWidget::wheelEvent(event);
}

void SubtitleViewDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        m_controlHeld = true;
    else if (event->key() == Qt::Key_Escape)
        hide();
    KORFrameTitleBar::keyPressEvent(event);
}

void SubtitleViewDialog::keyReleaseEvent(QKeyEvent *event)
{
    m_controlHeld = false;
    QWidget::keyReleaseEvent(event);
}
