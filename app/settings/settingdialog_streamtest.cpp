// The live check of the apply and the test stream that tries a new address
// and key before they are saved: the main window streams them on the
// engine, the first result code decides, and the pair is stored only when
// the connection held for the verdict's 50 ms.
//
// A test ends for the user with its verdict, a failure code or its time
// limit; the test stream itself ends when the engine says so. libobs cannot
// stop an RTMP output that is still connecting (it keeps trying until its
// own time-out, 30 s on a server that never answers), so the dialog keeps
// the stream as its own until a code tells that it ended: meanwhile the main
// window ignores its codes (streamTesting stays set), a late connection is
// stopped at once, and a new test waits for it. A stream that never reports
// its end is given up after kDefaultStreamEndMs.
//
// Neither the key nor the address's path is ever logged: users paste keys
// into the address.
#include "settings/settingdialog.h"

#include "ui_progressdlg.h"

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "main/logredaction.h"
#include "recording/statusthread.h"
#include "services/environmentseam.h"
#include "settings/broadcastsetting.h"
#include "widgets/progressdlg.h"

#include <QDebug>
#include <QTimer>

namespace {

// Codes after which the engine's output has ended. A broken connection
// (-2) is not one: libobs may be reconnecting.
bool endsTheOutput(int code)
{
    return code == StreamCode::Stopped || code == StreamCode::BadPath || code == StreamCode::ConnectFailed
           || code == StreamCode::OtherError;
}

// The first connection is taken for good when no second one (a reconnect)
// follows within this time.
constexpr int kVerdictDelayMs = 50;
// A test without any answer ends as a failed connection after this time,
// rather than after libobs's 30 s, with the dialog blocked by the busy box.
constexpr int kDefaultStreamTestMs = 20000;
// Beyond libobs's 30 s connect time-out, after which every test stream has
// reported its end.
constexpr int kDefaultStreamEndMs = 45000;


QString optionText(const char *key)
{
    return SettingStore::Obj()->getOption(QString::fromLatin1(key), QString()).toVariant().toString();
}

} // namespace

void SettingDialog::initStreamTest()
{
    verdictTimer = new QTimer(this);
    verdictTimer->setSingleShot(true);
    verdictTimer->setInterval(kVerdictDelayMs);
    connect(verdictTimer, &QTimer::timeout, this, &SettingDialog::check_stream_state);

    testLimitTimer = new QTimer(this);
    testLimitTimer->setSingleShot(true);
    testLimitTimer->setInterval(EnvironmentSeam::interval("CAPDECK_STREAM_TEST_MS", kDefaultStreamTestMs));
    connect(testLimitTimer, &QTimer::timeout, this, [this] {
        qInfo() << "SettingDialog::startStreamTest no answer from the test stream in" << testLimitTimer->interval()
                << "ms";
        failStreamTest(tr("无网络连接"), QString::fromLatin1(ProgressDlg::NoNetworkImage));
    });

    streamEndTimer = new QTimer(this);
    streamEndTimer->setSingleShot(true);
    streamEndTimer->setInterval(EnvironmentSeam::interval("CAPDECK_STREAM_END_MS", kDefaultStreamEndMs));
    connect(streamEndTimer, &QTimer::timeout, this, [this] {
        qWarning() << "SettingDialog::_streamResult the test stream did not report its end in"
                   << streamEndTimer->interval() << "ms; its codes go to the main window again";
        testStreamEnded();
    });

    // Queued, as the main window takes it, so that both see each code in
    // the order it came, before anything a code makes the dialog do.
    connect(GlobalSignal::g, &GlobalSignal::streamingConnectedSignal, this, &SettingDialog::_streamResult,
            Qt::QueuedConnection);
    // From its own live start on, the stream's codes are the main window's.
    connect(GlobalSignal::g, &GlobalSignal::UpdateLiveSettingUiSig, this, [this](bool living) {
        if (living && streamOwned && !testRunning)
            testStreamEnded();
    });
}

bool SettingDialog::checkLive()
{
    QString url;
    QString key;
    broadcastPage->getMsg(url, key);
    qInfo().noquote() << "SettingDialog::_Apply" << LogRedaction::streamServer(url);
    if (url.isEmpty() && key.isEmpty()) {
        broadcastPage->save();
        SettingStore::Obj()->saveOption(true);
        return true;
    }
    if (url.isEmpty() || key.isEmpty()) {
        showLiveInfoDlg(tr("无效的直播rtmp地址或直播码"), QString::fromLatin1(ProgressDlg::LiveErrorImage), 0, 0);
        return false;
    }
    const QString storedUrl = optionText("streamUrl");
    const QString storedKey = optionText("streamKey");
    qInfo().noquote() << "SettingDialog::_Apply 2" << LogRedaction::streamServer(storedUrl);
    // A pair changed during a live stream is neither tried nor stored.
    if (GlobalSignal::g->hasLiving() || (url == storedUrl && key == storedKey))
        return true;
    startStreamTest(url, key);
    return false;
}

void SettingDialog::startStreamTest(const QString &url, const QString &key)
{
    if (testRunning)
        return;
    testRunning = true;
    streamTesting = true;
    connectedCount = -1;
    showLiveConnectingDlg(tr("检测中..."), QString::fromLatin1(ProgressDlg::LoadingImage), 40, 40);
    testLimitTimer->start();
    if (streamOwned) {
        // The last test's stream has not ended yet; this one starts after it.
        pendingUrl = url;
        pendingKey = key;
        startPending = true;
        return;
    }
    startTestStream(url, key);
}

void SettingDialog::startTestStream(const QString &url, const QString &key)
{
    streamOwned = true;
    // The results come queued, so none can arrive before this returns.
    emit GlobalSignal::g->obsStartStreamSignal(url, key);
}

void SettingDialog::_streamResult(int result)
{
    if (!streamOwned)
        return;
    // A test waiting for the last test's stream reads none of its codes.
    const bool ownStreamTested = testRunning && !startPending;
    if (ownStreamTested && isVisible()) {
        switch (result) {
        case StreamCode::Connected:
            ++connectedCount;
            if (connectedCount == 0)
                verdictTimer->start();
            qInfo().noquote() << "SettingDialog::_streamResult 重连次数:" << connectedCount;
            break;
        case StreamCode::BadPath:
        case StreamCode::OtherError:
            failStreamTest(tr("无效的直播rtmp地址或直播码"), QString::fromLatin1(ProgressDlg::LiveErrorImage));
            break;
        case StreamCode::Broken:
        case StreamCode::ConnectFailed:
            failStreamTest(tr("无网络连接"), QString::fromLatin1(ProgressDlg::NoNetworkImage));
            break;
        default:
            // Stopping and stopped (late codes of an earlier stream), and
            // codes this dialog does not know.
            break;
        }
    } else if (!ownStreamTested && result == StreamCode::Connected) {
        // A stream whose test has ended connected late, or reconnected.
        qInfo() << "SettingDialog::_streamResult the ended test's stream connected; stopping it";
        emit GlobalSignal::g->obsStopStreamSignal();
    }
    // Only the dialog stops its test stream, so a stop code during the test
    // is a late one of an earlier stream.
    if (endsTheOutput(result) && !(ownStreamTested && result == StreamCode::Stopped))
        testStreamEnded();
}

void SettingDialog::check_stream_state()
{
    // A failure before the verdict has ended the test already.
    if (!testRunning)
        return;
    if (connectedCount != 0) {
        // It reconnected at once: the server took the connection but not the stream.
        closeConnectingDlg();
        showLiveInfoDlg(tr("无效的直播rtmp地址或直播码"), QString::fromLatin1(ProgressDlg::LiveErrorImage), 0, 0);
    } else {
        broadcastPage->save();
        SettingStore::Obj()->saveOption(true);
        closeConnectingDlg();
        if (closeAfterTest)
            hide();
    }
    endStreamTest();
}

void SettingDialog::failStreamTest(const QString &text, const QString &image)
{
    if (!testRunning)
        return;
    closeConnectingDlg();
    showLiveInfoDlg(text, image, 0, 0);
    endStreamTest();
}

void SettingDialog::endStreamTest()
{
    testRunning = false;
    startPending = false;
    verdictTimer->stop();
    testLimitTimer->stop();
    if (!streamOwned) {
        releaseStreamTesting();
        return;
    }
    // Also after a failure: a failed output may go on reconnecting by itself.
    emit GlobalSignal::g->obsStopStreamSignal();
    streamEndTimer->start();
}

void SettingDialog::testStreamEnded()
{
    streamOwned = false;
    streamEndTimer->stop();
    if (startPending) {
        startPending = false;
        startTestStream(pendingUrl, pendingKey);
        return;
    }
    if (!testRunning)
        releaseStreamTesting();
}

void SettingDialog::releaseStreamTesting()
{
    // After the main window has seen the code being handled now (its queued
    // call was posted before this one), so that it ignores that code too.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!testRunning && !streamOwned)
                streamTesting = false;
        },
        Qt::QueuedConnection);
}

ProgressDlg *SettingDialog::progressDialog()
{
    if (!progressDlg)
        progressDlg = new ProgressDlg(this);
    return progressDlg;
}

void SettingDialog::showLiveConnectingDlg(QString text, QString image, int width, int height)
{
    progressDialog()->showCustomGif(text, image, width, height, false);
}

void SettingDialog::showLiveInfoDlg(QString text, QString image, int, int)
{
    ProgressDlg *dialog = progressDialog();
    dialog->ui->closeBtn->show();
    dialog->ui->widget_2->setEnabled(true);
    dialog->set_info(image, text);
    dialog->setProperty("_fistMoved", false);
    dialog->showCenter(this);
}

void SettingDialog::closeConnectingDlg()
{
    if (progressDlg)
        progressDlg->closeGifDlg();
}
