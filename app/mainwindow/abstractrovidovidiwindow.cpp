#include "mainwindow/abstractrovidovidiwindow.h"

#include "core/info.h"
#include "core/settingstore.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>

namespace {
const char kDefinitionStyle[] =
    "QRadioButton{font-family:'Microsoft YaHei';font-size:12px;color:#BDC8E2;background-color:#212735;spacing:8px;}"
    "QRadioButton:hover{color:#0DA5EF;}"
    "QRadioButton::indicator{width:10px;height:6px;image:url('resources/tolvo/login/arrow_down_normal.png');"
    "padding-top:2px;}"
    "QRadioButton::indicator:hover{image:url('resources/tolvo/login/arrow_down_pressed.png');}";
}

AbstractRovidovidiWindow::AbstractRovidovidiWindow(QWidget *parent) : AbstractMoveWindow(parent)
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    const int w = Info::Get()->MAIN_WINDOW_WIDTH;
    const int h = Info::Get()->MAIN_WINDOW_HEIGHT;
    QRect rect(0, 0, w, h);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        rect.moveCenter(screen->geometry().center());
    setFixedSize(w, h);
    setGeometry(rect);
    setFixedSize(QSize(w, h));
    setMouseRect(QRectF(0, 0, w, 55));

    qualityFont.setFamily("Microsoft YaHei");
    qualityFont.setPixelSize(12);
    qualityMetrics = new QFontMetrics(qualityFont);

    definitionBtn = new QRadioButton(this);
    definitionBtn->hide();
}

AbstractRovidovidiWindow::~AbstractRovidovidiWindow()
{
    delete qualityMetrics;
}

QString AbstractRovidovidiWindow::definitionText(const QString &quality)
{
    if (quality == "480")
        return "480P";
    if (quality == "720")
        return "720P";
    if (quality == "1080")
        return "1080P";
    if (quality == "100%")
        return QCoreApplication::translate("AbstractRovidovidiDialog", "无损");
    if (quality == "*")
        return SettingStore::Obj()->getOption("customsize", "1280:720").toString().replace(":", "x");
    if (quality == "1440")
        return "2K";
    if (quality == "2160")
        return "4K";
    if (quality.contains(':'))
        return QString(quality).replace(":", "x");
    return QString();
}

void AbstractRovidovidiWindow::add_definition_btn()
{
    definitionBtn->setGeometry(241, 7, 80, 24);
    definitionBtn->setText("480P");
    definitionBtn->setCursor(Qt::PointingHandCursor);
    // The indicator (the arrow) sits right of the text.
    definitionBtn->setLayoutDirection(Qt::RightToLeft);
    definitionBtn->setStyleSheet(kDefinitionStyle);
    connect(definitionBtn, &QRadioButton::clicked, this, &AbstractRovidovidiWindow::on_definition_clicked);
    set_definition(SettingStore::Obj()->getQuality(false));
}

void AbstractRovidovidiWindow::set_definition(QString quality)
{
    const QString text = definitionText(quality);
    definitionBtn->setText(text);
    const int w = qualityMetrics->boundingRect(text).width();
    // Kept centred on x 281 whatever the text's width.
    definitionBtn->resize(w + 18, 24);
    definitionBtn->move(241 + (62 - w) / 2, 7);
}

void AbstractRovidovidiWindow::on_definition_clicked()
{
    emit definition_click();
}

void AbstractRovidovidiWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QWidget::keyPressEvent(event);
}
