#pragma once

#include "widgets/korframetitlebar.h"

#include <QString>

class FingerTabBarWidget;
class MyTabWidget;
class QHideEvent;
class QPushButton;
class QShowEvent;
class QWidget;

// The one settings window. The main window creates it once with itself as
// parent and keeps it; it is hidden and shown again, never rebuilt. Seven
// tabs behind a painted vertical bar, and OK, Cancel and Apply: opening
// refreshes every page from SettingStore, applying lets each page write its
// widgets into the store, then writes the file once and announces the change.
// While the dialog is shown the global hotkeys are off, so that key
// combinations can be typed into it.
//
// A tab whose page has not been written yet holds an empty widget; every call
// on such a page is skipped. The record and audio texts that the main window
// reads come from the stored options meanwhile, which is what those pages
// show after a refresh.
class SettingDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit SettingDialog(QWidget *parent);

    // Every page from the store, in the order record, audio, hotkeys,
    // storage, live, function, mouse.
    void refresh();
    // Selects the tab whose title is exactly `title`; no such tab leaves the
    // current one.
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

    // True while the dialog's own test stream runs; the main window ignores
    // the stream results meanwhile.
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
    void onCurrentIndexChanged(int index);
    void _close() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initUI();
    void installReports();
    QWidget *addPage(QWidget *page, const QString &title);
    // Saves every page and writes the file; false when a page refused (the
    // dialog then stays open and nothing was written).
    bool _Apply();

    QWidget *leftWidget = nullptr;
    MyTabWidget *tabWidget = nullptr;
    FingerTabBarWidget *tabBar = nullptr;
    QWidget *buttonWidget = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *applyButton = nullptr;

    // True when the last apply came from OK: a stream test started by it
    // closes the dialog when it succeeds.
    bool closeAfterTest = false;
    // Connected results counted during a stream test; -1 outside one.
    int connectedCount = -1;
    bool showFlag = false;
};
