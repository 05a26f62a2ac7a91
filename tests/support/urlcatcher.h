#pragma once
// Catches what the program hands to the desktop's URL opener
// (QDesktopServices::openUrl) for http and https addresses, from construction
// to destruction, so that no browser starts.

#include <QList>
#include <QObject>
#include <QUrl>

namespace CapdeckTest {

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url);
};

} // namespace CapdeckTest
