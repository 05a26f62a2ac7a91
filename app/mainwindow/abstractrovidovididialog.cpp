#include "mainwindow/abstractrovidovididialog.h"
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

AbstractRovidovidiDialog::AbstractRovidovidiDialog(QWidget *parent) : AbstractMoveDialog(parent)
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

AbstractRovidovidiDialog::~AbstractRovidovidiDialog()
{
    delete qualityMetrics;
}

void AbstractRovidovidiDialog::add_definition_btn()
{
    definitionBtn->setGeometry(241, 7, 80, 24);
    definitionBtn->setText("480P");
    definitionBtn->setCursor(Qt::PointingHandCursor);
    // The indicator (the arrow) sits right of the text.
    definitionBtn->setLayoutDirection(Qt::RightToLeft);
    definitionBtn->setStyleSheet(kDefinitionStyle);
    connect(definitionBtn, &QRadioButton::clicked, this, &AbstractRovidovidiDialog::on_definition_clicked);
    set_definition(SettingStore::Obj()->getQuality(false));
}

void AbstractRovidovidiDialog::set_definition(QString quality)
{
    const QString text = AbstractRovidovidiWindow::definitionText(quality);
    definitionBtn->setText(text);
    const int w = qualityMetrics->boundingRect(text).width();
    // Kept centred on x 281 whatever the text's width.
    definitionBtn->resize(w + 18, 24);
    definitionBtn->move(241 + (62 - w) / 2, 7);
}

void AbstractRovidovidiDialog::on_definition_clicked()
{
    emit definition_click();
}

void AbstractRovidovidiDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
