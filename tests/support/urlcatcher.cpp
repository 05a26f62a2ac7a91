#include "urlcatcher.h"

#include <QDesktopServices>

namespace CapdeckTest {

UrlCatcher::UrlCatcher()
{
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char *scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCatcher::open(const QUrl &url)
{
    urls.append(url);
}

} // namespace CapdeckTest
