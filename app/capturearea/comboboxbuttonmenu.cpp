#include "capturearea/comboboxbuttonmenu.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

namespace {

const int kEntryWidth = 143;
const int kEntryHeight = 30;
// The entries' left padding (entryStyle), and as much on the right.
const int kEntryPadding = 12;

QString entryStyle(const QString &radius)
{
    return QStringLiteral("QPushButton{background-color: #AA212735; border-radius: 4px; %1 color: white;"
                          " text-align: left; padding-left: 12px; font-family: Microsoft YaHei; font-size: 14px;}"
                          "QPushButton:hover{color: #66CDFF;}"
                          "QPushButton:checked{color: red;}")
        .arg(radius);
}

} // namespace

ComboBoxButtonMenu::ComboBoxButtonMenu(QWidget *parent)
    : QDialog(parent)
    , parentWidget_(parent)
    , group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("menu"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_Hover, true);
    setStyleSheet(QStringLiteral("QWidget{background-color: #AA212735; border-radius:4px;}"));
    group->setExclusive(true);
    topStyle = entryStyle(QStringLiteral("border-bottom-left-radius: 0px; border-bottom-right-radius: 0px;"));
    middleStyle = entryStyle(QStringLiteral("border-radius: 0px;"));
    bottomStyle = entryStyle(QStringLiteral("border-top-left-radius: 0px; border-top-right-radius: 0px;"));

    create_btn(QCoreApplication::translate("RedFrame", "选择录制区域"), 910, 560, 10);
    create_btn(QCoreApplication::translate("RedFrame", "全屏幕"), 910, 560, 11);
    const struct { const char *text; int w, h; } presets[] = {
        {"320 x 240 (4:3)", 320, 240},   {"480 x 268 (16:9)", 480, 268},  {"480 x 360 (4:3)", 480, 360},
        {"640 x 360 (16:9)", 640, 360},  {"640 x 480 (4:3)", 640, 480},   {"848 x 480 (16:9)", 848, 480},
        {"1024 x 768 (4:3)", 1024, 768}, {"1280 x 720 (16:9)", 1280, 720}, {"1920 x 1080 (16:9)", 1920, 1080},
    };
    int id = 1;
    for (const auto &p : presets)
        create_btn(QCoreApplication::translate("ComboBoxButtonMenu", p.text), p.w, p.h, id++);
    connect(group, &QButtonGroup::buttonClicked, this, &ComboBoxButtonMenu::on_clicked);
    fitToEntries();
}

void ComboBoxButtonMenu::fitToEntries()
{
    // As wide as the longest entry needs in the style sheet's font: the
    // largest size's text is cut in a wider font, and a translation may run
    // longer than the original.
    int width = kEntryWidth;
    for (QAbstractButton *button : std::as_const(entries)) {
        button->ensurePolished();
        width = qMax(width, button->fontMetrics().horizontalAdvance(button->text()) + 2 * kEntryPadding);
    }
    for (int i = 0; i < entries.size(); ++i)
        entries[i]->setGeometry(0, kEntryHeight * i, width, kEntryHeight);
    setFixedSize(width, kEntryHeight * int(entries.size()));
}

void ComboBoxButtonMenu::create_btn(QString text, int w, int h, int id)
{
    auto *button = new QPushButton(text, this);
    button->setGeometry(0, kEntryHeight * int(entries.size()), kEntryWidth, kEntryHeight);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(true);
    button->setProperty("w", w);
    button->setProperty("h", h);
    group->addButton(button, id);
    entries.append(button);
    setFixedSize(kEntryWidth, kEntryHeight * int(entries.size()));
    restyle();
}

void ComboBoxButtonMenu::restyle()
{
    for (int i = 0; i < entries.size(); ++i) {
        const QString &style = i == 0 ? topStyle : (i == entries.size() - 1 ? bottomStyle : middleStyle);
        entries[i]->setStyleSheet(style);
    }
}

void ComboBoxButtonMenu::on_clicked(QAbstractButton *btn)
{
    const int id = group->id(btn);
    if (id == 11) {
        close();
        emit fullScreenSignal();
    } else if (id == 10) {
        close();
        emit customPrecinctSignal();
    } else if (id >= 1 && id <= 9) {
        emit updateAreaModeIndexSignal(id);
        emit menuClicked(btn->property("w").toInt(), btn->property("h").toInt());
    }
}

void ComboBoxButtonMenu::select_btn(int index)
{
    if (index == 0) {
        emit customPrecinctSignal();
    } else if (index == -1) {
        QAbstractButton *first = entries.value(0);
        emit menuClicked(first->property("w").toInt(), first->property("h").toInt());
    } else if (index >= 1 && index <= 9) {
        if (QAbstractButton *btn = group->button(index))
            emit menuClicked(btn->property("w").toInt(), btn->property("h").toInt());
    }
}

bool ComboBoxButtonMenu::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        emit closeSignal();
    else if (event->type() == QEvent::Show)
        activateWindow();
    return QDialog::event(event);
}
