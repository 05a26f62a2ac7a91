#include "account/korpersonalcentre.h"

#include <QDebug>

namespace {

// The content area the personal centre's form fills.
const QSize kContentSize(626, 404);

} // namespace

KORPersonalCentre::KORPersonalCentre(int page)
    : KORFrameTitleBar(nullptr)
{
    content->resize(kContentSize);
    setWindowTitle(tr("个人中心"));
    qInfo().noquote() << "KORPersonalCentre: opened, page asked for" << page;
}
