#include "mainwindow/definitionsupport.h"

#include "core/info.h"
#include "core/settingstore.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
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

namespace DefinitionSupport {

void fitWindow(QWidget *window)
{
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    const int w = Info::Get()->MAIN_WINDOW_WIDTH;
    const int h = Info::Get()->MAIN_WINDOW_HEIGHT;
    QRect rect(0, 0, w, h);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        rect.moveCenter(screen->geometry().center());
    window->setFixedSize(w, h);
    window->setGeometry(rect);
    window->setFixedSize(QSize(w, h));
}

void styleButton(QRadioButton *button)
{
    button->setGeometry(241, 7, 80, 24);
    button->setText("480P");
    button->setCursor(Qt::PointingHandCursor);
    // The indicator (the arrow) sits right of the text.
    button->setLayoutDirection(Qt::RightToLeft);
    button->setStyleSheet(kDefinitionStyle);
}

void placeText(QRadioButton *button, const QFontMetrics &metrics, const QString &text)
{
    button->setText(text);
    const int w = metrics.boundingRect(text).width();
    button->resize(w + 18, 24);
    button->move(241 + (62 - w) / 2, 7);
}

// "无损" is the definition "100%": the captured size kept, not lossless
// encoding. It is translated in the context of each caller; listed here for
// the translation tools.
[[maybe_unused]] const char *const kOriginalSizeTexts[] = {
    QT_TRANSLATE_NOOP("AbstractRovidovidiDialog", "无损"),
    QT_TRANSLATE_NOOP("RovidovidiWindow", "无损"),
};

QString text(const QString &quality, bool keepOthers, const char *context)
{
    if (quality == "480")
        return "480P";
    if (quality == "720")
        return "720P";
    if (quality == "1080")
        return "1080P";
    if (quality == "100%")
        return QCoreApplication::translate(context, "无损");
    if (quality == "*")
        return SettingStore::Obj()->getOption("customsize", "1280:720").toString().replace(":", "x");
    if (quality == "1440")
        return "2K";
    if (quality == "2160")
        return "4K";
    if (keepOthers)
        return quality;
    if (quality.contains(':'))
        return QString(quality).replace(":", "x");
    return QString();
}

} // namespace DefinitionSupport
