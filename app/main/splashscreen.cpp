#include "main/splashscreen.h"

#include "core/korinfo.h"
#include "services/localsockethelper.h"
#include "services/pipeclient.h"
#include "widgets/loadscrollbar.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLocalSocket>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kConnectWaitMs = 1000;
const char *const kDefaultPicture = "resources/vovizodi/blue/splash/splash_bg.png";
// Without an instance the process ends shortly after its start.
constexpr int kQuitWithoutInstanceMs = 100;

// Reads a frame length: plain decimal digits that fit an int, else 0.
int frameLength(QStringView digits)
{
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

SplashScreen::SplashScreen(QWidget *parent)
    : KORFrame(parent)
    , m_pipe(new PipeClient(this))
{
    draggable = true;
    // Centred at every show by showEvent, on the screen under the pointer.
    centerOnFirstShow = false;
    _setupUi();
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    connect(m_pipe, &PipeClient::readPipeFinished, this, &SplashScreen::onReadFinished);
    _announce();
    load_label->setStyleSheet(QStringLiteral("QLabel{background-color:transparent; font-size:12px;font-family:Microsoft "
                                             "YaHei;font-weight:400;color:#333333;}"));
    ver_label->setStyleSheet(QStringLiteral("QLabel{background-color:transparent; font-size:12px;font-family:Microsoft "
                                            "YaHei;font-weight:400;color:#FFFFFF;}"));
}

void SplashScreen::_setupUi()
{
    setObjectName(QStringLiteral("SplashScreenClass"));
    setWindowTitle(QCoreApplication::translate("SplashScreenClass", "SplashScreen"));
    resize(664, 381);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(3, 3, 3, 3);

    bg_widget = new QWidget(this);
    bg_widget->setObjectName(QStringLiteral("bg_widget"));
    // The picture until a "switch" names another: dark text reads on its
    // left, the white version text on its right.
    bg_widget->setStyleSheet(
        QStringLiteral("QWidget#bg_widget{background:url('%1') center no-repeat;}").arg(QLatin1String(kDefaultPicture)));
    auto *verticalLayout_2 = new QVBoxLayout(bg_widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->addItem(new QSpacerItem(20, 367, QSizePolicy::Minimum, QSizePolicy::Expanding));

    info_widget = new QWidget(bg_widget);
    info_widget->setObjectName(QStringLiteral("info_widget"));
    info_widget->setFixedHeight(50);
    auto *horizontalLayout = new QHBoxLayout(info_widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(30, 0, 30, 0);
    load_label = new QLabel(info_widget);
    load_label->setObjectName(QStringLiteral("load_label"));
    horizontalLayout->addWidget(load_label);
    horizontalLayout->addItem(new QSpacerItem(577, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ver_label = new QLabel(QCoreApplication::translate("SplashScreenClass", "版本 2.0.0"), info_widget);
    ver_label->setObjectName(QStringLiteral("ver_label"));
    horizontalLayout->addWidget(ver_label);
    verticalLayout_2->addWidget(info_widget);
    verticalLayout->addWidget(bg_widget);

    widget = new LoadScrollbar(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(10);
    verticalLayout->addWidget(widget);
}

void SplashScreen::_announce()
{
    m_instance = new QLocalSocket(this);
    if (!LocalSocketHelper::connectToServer(m_instance, KORInfo::SingleAppSeverName, kConnectWaitMs)) {
        qWarning().noquote() << "SplashScreen::_announce skip: no instance on" << KORInfo::SingleAppSeverName
                             << ", quitting";
        QTimer::singleShot(kQuitWithoutInstanceMs, qApp, &QCoreApplication::quit);
        return;
    }
    QTextStream stream(m_instance);
    stream << QStringLiteral("SplashScreen");
    stream.flush();
    // Out now, not at the event loop's first turn.
    m_instance->flush();
    connect(m_instance, &QLocalSocket::disconnected, qApp, &QCoreApplication::quit);
    qInfo().noquote() << "SplashScreen::_announce connected to" << KORInfo::SingleAppSeverName;
}

void SplashScreen::onReadFinished(const QString &line)
{
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = line.indexOf(QLatin1Char('<'), pos);
        if (open < 0)
            return;
        const qsizetype close = line.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) {
            pos = open + 1;
            continue;
        }
        const int length = frameLength(QStringView(line).mid(open + 1, close - open - 1));
        const QString text = line.mid(close + 1, length);
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        if (document.isObject()) {
            handleCommand(document.object());
            // A command's own text may hold "<": the scan goes on behind it.
            pos = close + 1 + text.size();
        } else {
            pos = close + 1;
        }
    }
}

void SplashScreen::handleCommand(const QJsonObject &json)
{
    const QJsonValue taskValue = json.value(QStringLiteral("task"));
    if (!taskValue.isString()) {
        qWarning().noquote() << "SplashScreen::handleCommand skip: no task";
        return;
    }
    const QString task = taskValue.toString();
    qInfo().noquote() << "SplashScreen::handleCommand" << task.left(64);
    if (task == QLatin1String("show")) {
        m_startTime = json.value(QStringLiteral("time")).toVariant().toDateTime();
        const qint64 passed = m_startTime.isValid() ? m_startTime.msecsTo(QDateTime::currentDateTime()) : 0;
        if (passed <= ShowWithinMs)
            show();
        else
            qInfo().noquote() << "SplashScreen::handleCommand skip: show asked" << passed << "ms ago";
    } else if (task == QLatin1String("hide")) {
        hide();
    } else if (task == QLatin1String("move")) {
        move(json.value(QStringLiteral("x")).toInt(), json.value(QStringLiteral("y")).toInt());
    } else if (task == QLatin1String("loadinfo")) {
        load_label->setText(json.value(QStringLiteral("text")).toString());
    } else if (task == QLatin1String("versions")) {
        const QString version = json.value(QStringLiteral("ver")).toString(QStringLiteral("9.9.9"));
        ver_label->setText(tr("版本 ") + version);
    } else if (task == QLatin1String("switch")) {
        handleMove(json);
    } else if (task == QLatin1String("first")) {
        const QDateTime first = json.value(QStringLiteral("time")).toVariant().toDateTime();
        qInfo().noquote() << QStringLiteral("SplashScreen::handleCommand first start time: %1")
                                 .arg(first.isValid() ? first.msecsTo(QDateTime::currentDateTime()) : 0);
    } else if (task == QLatin1String("quit")) {
        QCoreApplication::quit();
    } else {
        qWarning().noquote() << "SplashScreen::handleCommand skip: unknown task" << task.left(64);
    }
}

void SplashScreen::handleMove(const QJsonObject &json)
{
    resize(json.value(QStringLiteral("width")).toInt(), json.value(QStringLiteral("height")).toInt());
    // The whole window is the drag strip now.
    dragHeight = height();
    updateDragRect();
    info_widget->setVisible(json.value(QStringLiteral("main")).toBool(true));
    QString sheet = QStringLiteral("QWidget#bg_widget{background:url('#url#') center no-repeat;}");
    sheet.replace(QLatin1String("#url#"), json.value(QStringLiteral("url")).toString());
    bg_widget->setStyleSheet(sheet);
    if (isHidden())
        show();
}

void SplashScreen::showEvent(QShowEvent *event)
{
    KORFrame::showEvent(event);
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = geometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}
