#include "mainwindow/buttonwidget.h"

#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "mainwindow/lriconbotton.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLayoutItem>
#include <QTimer>

namespace {
struct PageButton
{
    const char *text;
    const char *normalIcon;
    const char *activeIcon;
};

const PageButton kPageButtons[] = {
    {QT_TRANSLATE_NOOP("RovidovidiWindow", "录制"), "resources/vovizodi/icon/lz_normal.png",
     "resources/vovizodi/icon/lz_selected.png"},
    {QT_TRANSLATE_NOOP("RovidovidiWindow", "列表"), "resources/vovizodi/icon/lb_normal.png",
     "resources/vovizodi/icon/lb_selected.png"},
    {QT_TRANSLATE_NOOP("RovidovidiWindow", "剪辑"), "resources/vovizodi/icon/zubo_normal.png",
     "resources/vovizodi/icon/zubo_selected.png"},
    {QT_TRANSLATE_NOOP("RovidovidiWindow", "转码站"), "resources/vovizodi/icon/factory_normal.png",
     "resources/vovizodi/icon/factory_selected.png"},
};

const char kButtonStyle[] =
    "QPushButton{font-family:Microsoft YaHei;background-color:transparent;font-size:14px; color: #BDC8E2;"
    "padding-left: 47px;border-radius: 0px; text-align:left;}"
    "QPushButton:hover{background-color:#323B4F;color:#FFFFFF;}"
    "QPushButton:pressed{background-color:#323B4F;color:#FFFFFF;}"
    "QPushButton:checked{background-color:#323B4F;color:#FFFFFF;}"
    "QPushButton:disabled{background-color:transparent;color:#FFFFFF;}";
const char kNormalText[] = "QLabel{font-family:Microsoft YaHei;background-color:transparent;font-size:14px; color: #BDC8E2;}";
const char kActiveText[] = "QLabel{font-family:Microsoft YaHei;background-color:transparent;font-size:14px; color: #FFFFFF;}";
} // namespace

ButtonWidget::ButtonWidget(QWidget *parent) : QFrame(parent)
{
    setLineWidth(0);
    setMidLineWidth(0);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    for (const PageButton &def : kPageButtons) {
        auto *btn = new LRIconBotton(this, QString(), QString(), QString(), QString(), 1);
        btn->setMinimumHeight(60);
        const QString text = QCoreApplication::translate("RovidovidiWindow", def.text);
        btn->setText(text);
        btn->setToolTip(text);
        btn->setCursor(Qt::PointingHandCursor);
        btn->setStyleSheet(kButtonStyle);
        btn->setStylesheetInfo(def.normalIcon, def.activeIcon, kNormalText, kActiveText);
        connect(btn, &QPushButton::clicked, this, [this, btn](bool) { onSelected(btn); });
        buttons.append(btn);
    }

    for (LRIconBotton *btn : std::as_const(buttons)) {
        // Kind 1 centres icon and text; the column wants them at the leading edge.
        QBoxLayout *inner = btn->getMainLayout();
        delete inner->takeAt(0);
        if (layoutDirection() == Qt::LeftToRight)
            btn->setContentsMargins(15, 0, 0, 0);
        else
            btn->setContentsMargins(0, 0, 15, 0);
        layout->addWidget(btn);
    }
    layout->addStretch();
    setLayout(layout);

    // Selected before any receiver is connected, and before the usage reports
    // are attached, so the initial page is neither shown twice nor reported.
    emit recordButton()->clicked(false);
    recordButton()->setChecked(true);

    if (auto *app = VovizodiApp::current()) {
        app->installReportEvent(recordButton(), QCoreApplication::translate("ButtonWidget", "首页-录制"),
                                QCoreApplication::translate("ButtonWidget", "2.1"));
        app->installReportEvent(listButton(), QCoreApplication::translate("ButtonWidget", "首页-列表"),
                                QCoreApplication::translate("ButtonWidget", "2.2"));
        app->installReportEvent(editorButton(), QCoreApplication::translate("ButtonWidget", "首页-剪辑"),
                                QCoreApplication::translate("ButtonWidget", "2.4"));
    }

    editorButton()->hide();
    converterButton()->hide();
}

void ButtonWidget::onSelected(LRIconBotton *btn)
{
    const int n = buttons.indexOf(btn);
    if (n < 0)
        return;
    if (btn == editorButton() && KORInfo::IS_TOLVO) {
        // The host application opens its own editor; the page stays as it is.
        QTimer::singleShot(200, this, [this]() { emit openEditorView(); });
    } else if (n != m_currentIndex) {
        m_currentIndex = n;
        emit currentChangedSignal(n);
    }
    btn->setChecked(true);
    if (btn == editorButton()) {
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i] != btn)
                buttons[i]->setChecked(i == m_currentIndex);
        }
    }
}
