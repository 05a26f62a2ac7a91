#include "widgets/aboutvovizodimacdialog.h"

#include "ui_aboutvovizodimacdialog.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "services/korweb.h"

#include <QMouseEvent>
#include <QUrl>

AboutVovizodiMacDialog::AboutVovizodiMacDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
    , form(std::make_unique<Ui::AboutVovizodiMacDialog>())
{
    form->setupUi(content);
    content->resize(content->size());
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowTitle(tr("关于%1").arg(KORInfo::DISPLAY_APPNAME));
    initUi();
    form->labelUserAgreement->installEventFilter(this);
    form->labelHomePage->installEventFilter(this);
}

AboutVovizodiMacDialog::~AboutVovizodiMacDialog() = default;

void AboutVovizodiMacDialog::initUi()
{
    form->labelIcon->setStyleSheet(
        QStringLiteral("QLabel{background-image:url(./resources/vovizodi/about/icon_128x128.png);"
                       "background-position:center;background-repeat:no-repeat;}"));
    form->labelProduceName->setText(KORInfo::DISPLAY_APPNAME);
    form->labelVersion->setText(tr("版本：V%1").arg(KORInfo::PINDO_VERSION));
    // The link reads as the home page's host; the press opens the full address.
    const QUrl home(API::URL_HOME_PAGE);
    form->labelHomePage->setText(home.host().isEmpty() ? API::URL_HOME_PAGE : home.host());
}

bool AboutVovizodiMacDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == form->labelUserAgreement)
            KOR::openUrl(QUrl(API::URL_USER_AGREEMENT));
        else if (watched == form->labelHomePage)
            KOR::openUrl(QUrl(API::URL_HOME_PAGE));
    }
    return QDialog::eventFilter(watched, event);
}
