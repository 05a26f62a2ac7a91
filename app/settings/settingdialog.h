#pragma once

#include "widgets/korframetitlebar.h"

#include <QString>

class BroadcastSetting;
class FingerTabBarWidget;
class FunctionSetting;
class ISettingNavBase;
class MyTabWidget;
class ProgressDlg;
class QHideEvent;
class QPushButton;
class QShowEvent;
class QTimer;
class QWidget;
class SettingNavAudio;
class SettingNavHotkey;
class SettingNavMouse;
class SettingNavRecord;

// The one settings window. The main window creates it once with itself as
// parent and keeps it; it is hidden and shown again, never rebuilt. Seven
// tabs behind a painted vertical bar, and OK, Cancel and Apply: opening
// refreshes every page from SettingStore, applying lets each page write its
// widgets into the store, then writes the file once and announces the change.
// While the dialog is shown the global hotkeys are off, so that key
// combinations can be typed into it.
//
// A new live address or key is saved only after a test stream with it has
// connected: Apply (or OK) on the live tab asks the main window to stream
// (GlobalSignal::obsStartStreamSignal), the engine's first result code
// decides, and every end of the test stops that stream again.
//
// A tab whose page is not part of the dialog holds an empty widget; every
// call on such a page is skipped.
//
// GUI thread only; the stream results arrive queued from the status thread.
class SettingDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit SettingDialog(QWidget *parent);

    // Every page from the store, in the order record, audio, hotkeys,
    // storage, live, function, mouse.
    void refresh();
    // Selects the tab whose title is exactly `title`, translated or in its
    // source text; no such tab leaves the current one.
    void setCurrentTab(const QString &title);
    // The main window sets it when it opens the dialog.
    void set_show_flag(bool flag);
    bool show_flag() const { return showFlag; }

    // Texts of the current definition, frame-rate, format and preset choices
    // and whether noise suppression is on, for the main window's statistics.
    QString definitionText() const;
    QString fpsText() const;
    QString formatText() const;
    QString presetText() const;
    bool isNoise() const;
    // One level reading of the main window's poll, for the audio page's meters.
    void setVolumeValue(int volumeId, QString name, int peak, int volume, bool muted);

    // The stream test's boxes, in the progress dialog made on first use: the
    // busy form without buttons, and a result with its close and OK buttons.
    // The sizes have no effect.
    void showLiveConnectingDlg(QString text, QString image, int width, int height);
    void showLiveInfoDlg(QString text, QString image, int width, int height);

    // True while the dialog's own test stream runs, from the test's start
    // until the engine has reported the stream's end; the main window
    // ignores the stream results meanwhile.
    bool streamTesting = false;
    // The chosen microphone (option "recordVoiceDevice"), read when built and
    // after every successful apply; the main window reads and writes it when
    // it switches microphones.
    QString voiceDevice;

signals:
    void changeVolume(int volume);
    void changeVoice(int volume);

public slots:
    void onSaved();
    void onCancel();
    void onApply();
    // One result code of the engine's stream output; acts only on a test
    // of this dialog while it is shown.
    void _streamResult(int result);
    // The verdict, 50 ms after the test's first connection.
    void check_stream_state();
    void onCurrentIndexChanged(int index);
    void _close() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initUI();
    void installReports();
    // `page` under the tab `title` (a source text, translated here); null
    // puts an empty widget there.
    void addPage(QWidget *page, const char *title);
    // Saves every page and writes the file; false when a page refused (the
    // dialog then stays open and nothing was written) or when the live
    // check did not let it close (an error shown, or a test started).
    bool _Apply();

    // The live check and the stream test (settingdialog_streamtest.cpp).
    void initStreamTest();
    bool checkLive();
    void startStreamTest(const QString &url, const QString &key);
    void startTestStream(const QString &url, const QString &key);
    // A test that ends without a verdict: the message, and the end.
    void failStreamTest(const QString &text, const QString &image);
    // Every end of a test: back to idle, and the test stream stopped.
    void endStreamTest();
    // The engine's output of the test stream has ended (or is given up).
    void testStreamEnded();
    void releaseStreamTesting();
    ProgressDlg *progressDialog();
    void closeConnectingDlg();

    QWidget *leftWidget = nullptr;
    MyTabWidget *tabWidget = nullptr;
    FingerTabBarWidget *tabBar = nullptr;
    QWidget *buttonWidget = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *applyButton = nullptr;

    // The pages, owned by the tab widget, in the orders of refresh and
    // _Apply.
    SettingNavRecord *recordPage = nullptr;
    SettingNavAudio *audioPage = nullptr;
    FunctionSetting *functionPage = nullptr;
    ISettingNavBase *storagePage = nullptr;
    BroadcastSetting *broadcastPage = nullptr;
    SettingNavMouse *mousePage = nullptr;
    SettingNavHotkey *hotkeyPage = nullptr;

    ProgressDlg *progressDlg = nullptr;
    QTimer *verdictTimer = nullptr;
    // Ends a test that got no answer at all as a failed connection.
    QTimer *testLimitTimer = nullptr;
    // Gives up a test stream that never reported its end.
    QTimer *streamEndTimer = nullptr;

    // A test of this dialog runs (testing or verifying).
    bool testRunning = false;
    // The engine's stream output is this dialog's test stream, which has
    // not reported its end yet; streamTesting stays set meanwhile.
    bool streamOwned = false;
    // A test asked for while the last one's stream still ran: it starts
    // when that stream has ended.
    bool startPending = false;
    QString pendingUrl;
    QString pendingKey;
    // True when the last apply came from OK: a stream test started by it
    // closes the dialog when it succeeds.
    bool closeAfterTest = false;
    // Connected results counted during a stream test; -1 until the first.
    int connectedCount = -1;
    bool showFlag = false;
};
