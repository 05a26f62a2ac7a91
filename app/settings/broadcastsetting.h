#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class Form;
}

// The live-streaming tab: the RTMP address of the platform and the stream
// key, which the main window uses when it starts a live stream. The values
// live in the two fields until the settings dialog saves them, and it saves
// them only after a test stream with them connected (SettingDialog's live
// check). The fields are locked while a live stream runs.
//
// The key is the option store's credential "streamKey": the settings file
// holds "" in its place, the credential store the value.
class BroadcastSetting : public QWidget
{
    Q_OBJECT
public:
    explicit BroadcastSetting(QWidget *parent);
    ~BroadcastSetting() override;

    // The stored address and key into the fields.
    void refresh();
    // Both fields as typed, when both are filled or both are empty; one
    // empty stores nothing. Memory only: the dialog writes the file.
    void save();
    // Stores the pair when it differs from the stored one (exactly, blanks
    // and case count). Memory only.
    static void saveLiveSetting(const QString &url, const QString &key);

public slots:
    // The fields' texts, untrimmed.
    void getMsg(QString &url, QString &key);
    // True while a live stream runs: the fields are locked.
    void updateUi(bool status);

private:
    std::unique_ptr<Ui::Form> ui;
};
