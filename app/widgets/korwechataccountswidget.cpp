#include "widgets/korwechataccountswidget.h"

#include "ui_korwechataccountswidget.h"

#include "core/korinfo.h"

KORWeChatAccountsWidget::KORWeChatAccountsWidget(QWidget *parent)
    : KORFrameTitleBar(parent)
    , form(std::make_unique<Ui::KORWeChatAccountsWidget>())
{
    form->setupUi(content);
    content->resize(content->size());
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowTitle(KORInfo::DISPLAY_APPNAME + tr("公众号"));
    form->KORWechatAccount2DcodeLabel->setStyleSheet(
        QStringLiteral("QLabel{background-image:url(./resources/vovizodi/image/wechat_tkrdvow.png);"
                       "background-position:center;background-repeat:no-repeat;}"));
}

KORWeChatAccountsWidget::~KORWeChatAccountsWidget() = default;
