#include "capturearea/windowcapturemodel.h"

#include "recording/obstolvo.h"
#include "services/jsonhelper.h"
#include "services/korsystem.h"
#include "services/platformwindows.h"

#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QThreadPool>

#include <algorithm>

namespace {

// The engine keeps its reply text only until its next call.
QMutex g_refreshMutex;

const QStringList &officeWords()
{
    static const QStringList words{"wps", "office", "access", "word", "excel", "publisher", "outlook", "onenote",
                                   "skype for business"};
    return words;
}

bool isOwnProgram(const QVariantMap &item)
{
    static const QStringList own{"tolvo.exe", "vovizodi.exe", "clip.exe", "movlet.exe", "gosvik.exe"};
    return own.contains(item.value(QStringLiteral("program")).toString().toLower());
}

bool isPreferred(const QVariantMap &item)
{
    const QString title = item.value(QStringLiteral("title")).toString().toLower();
    for (const QString &word : officeWords()) {
        if (title.contains(word))
            return true;
    }
    return isOwnProgram(item);
}

QScreen *screenOf(PlatformWindows::WindowId window)
{
    const QRect area = PlatformWindows::geometry(window);
    QScreen *screen = area.isNull() ? nullptr : QGuiApplication::screenAt(area.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

struct WindowCaptureModel::Delivery
{
    QMutex mutex;
    WindowCaptureModel *model = nullptr;
};

WindowCaptureModel::WindowCaptureModel(QObject *parent)
    : VeveraduZedu::DictListModel(nullptr, parent)
    , m_delivery(std::make_shared<Delivery>())
{
    roleNameList = {"title", "winId", "program", "pixmap", "icon"};
    m_delivery->model = this;
    setModelData(&m_items);
}

WindowCaptureModel::~WindowCaptureModel()
{
    QMutexLocker lock(&m_delivery->mutex);
    m_delivery->model = nullptr;
}

QList<QVariantMap> WindowCaptureModel::collectWindows(const QString &engineList,
                                                      const QMap<QString, QVariantMap> &windows,
                                                      const std::function<bool(int)> &exists)
{
    QList<QVariantMap> items;
    const QJsonArray entries = JsonHelper::toObject(engineList).value(QStringLiteral("window")).toArray();
    QSet<QString> seen;
    const QString separator = QStringLiteral("]: ");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString s = entries.at(i).toString();
        if (seen.contains(s))
            continue;
        seen.insert(s);

        QString program;
        QString title;
        const qsizetype p = s.indexOf(separator);
        if (p < 0) {
            title = s;
        } else {
            if (p == 0)
                continue;
            program = s.mid(1, p - 1);
            title = s.mid(p + separator.size());
        }
        // An empty title would match whichever window comes first.
        if (title.isEmpty() || title == QLatin1String("(null)"))
            continue;

        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            QString key = it.key();
            key.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const bool match = title.size() <= key.size() ? key.startsWith(title) : title.startsWith(key);
            if (!match)
                continue;
            const int wid = it.value().value(QStringLiteral("wid")).toInt();
            if (wid >= 0 && exists(wid)) {
                items.append(QVariantMap{{QStringLiteral("title"), title},
                                         {QStringLiteral("winId"), wid},
                                         {QStringLiteral("program"), program},
                                         {QStringLiteral("index"), int(i)}});
            }
            break;
        }
    }
    orderWindows(items);
    return items;
}

void WindowCaptureModel::orderWindows(QList<QVariantMap> &items)
{
    if (items.isEmpty())
        return;
    qsizetype k = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (isPreferred(items.at(i)))
            items.swapItemsAt(i, k++);
    }
    qsizetype m = 0;
    const qsizetype last = std::min(k, items.size() - 1);
    for (qsizetype i = 0; i <= last; ++i) {
        if (isOwnProgram(items.at(i)))
            items.swapItemsAt(i, m++);
    }
}

void WindowCaptureModel::refresh()
{
    const std::shared_ptr<Delivery> delivery = m_delivery;
    QThreadPool::globalInstance()->start([delivery] { _refresh(delivery); });
}

void WindowCaptureModel::_refresh(const std::shared_ptr<Delivery> &delivery)
{
    QList<QVariantMap> items;
    {
        QMutexLocker serial(&g_refreshMutex);
        OBSTolvo *engine = OBSTolvo::get();
        const QString reply = engine ? engine->get_window_list() : QString();
        qDebug().noquote() << "WindowCaptureModel::_refresh window list:" << reply;
        QMap<QString, QVariantMap> windows;
        KOR::enum_window(windows);
        items = collectWindows(reply, windows, [](int wid) { return PlatformWindows::exists(PlatformWindows::WindowId(wid)); });

        // The pictures are made as images here; they become pixmaps on the
        // model's thread.
        for (QVariantMap &item : items) {
            const auto wid = PlatformWindows::WindowId(item.value(QStringLiteral("winId")).toInt());
            qDebug().noquote() << "WindowCaptureModel::_refresh window:" << item.value(QStringLiteral("title")).toString()
                               << wid;
            QImage thumbnail;
            if (QScreen *screen = screenOf(wid))
                thumbnail = screen->grabWindow(WId(wid)).toImage();
            if (!thumbnail.isNull())
                thumbnail = thumbnail.scaled(ThumbnailWidth, ThumbnailHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
            QImage icon = PlatformWindows::icon(wid);
            if (!icon.isNull())
                icon = icon.scaled(IconSide, IconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            item.insert(QStringLiteral("pixmap"), thumbnail);
            item.insert(QStringLiteral("icon"), icon);
        }
    }

    QMutexLocker lock(&delivery->mutex);
    if (WindowCaptureModel *model = delivery->model) {
        // Posted while the model cannot go away; a model deleted before the
        // call runs takes the posted call with it.
        QMetaObject::invokeMethod(model, [model, items] { model->setWinList(items); }, Qt::AutoConnection);
    }
}

void WindowCaptureModel::setWinList(QList<QVariantMap> winList)
{
    if (winList.isEmpty())
        return;
    for (QVariantMap &item : winList) {
        for (const QString key : {QStringLiteral("pixmap"), QStringLiteral("icon")}) {
            const QVariant value = item.value(key);
            if (value.metaType() == QMetaType::fromType<QImage>())
                item.insert(key, QPixmap::fromImage(value.value<QImage>()));
            else if (!value.isValid())
                item.insert(key, QPixmap());
        }
    }
    beginResetModel();
    m_items = winList;
    endResetModel();
}
