#pragma once
// The settings dialog's option tables (quality, frame rate, container format)
// and the capture geometry that several windows share while a recording is
// prepared and run: the insets of the recorded region, the record mode, the
// webcam flag and geometry, and the flag that the application is shutting
// down. One object, built on the first call of Get and kept until exit; GUI
// thread only, signals are delivered synchronously.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

class ModelLocator : public QObject
{
    Q_OBJECT

public:
    static ModelLocator *Get();

    explicit ModelLocator(QObject *parent = nullptr);
    ~ModelLocator() override;

    // Insets "left", "right", "top", "bottom" of the recorded region from the
    // edges of the current screen, in physical pixels; all 0 is the whole
    // screen. Readers treat a missing key as 0.
    QMap<QString, int> getRecordWindowSize() const;
    // Stores the map as given and always emits recordSizeChangedSignal with
    // "left:right:top:bottom", changed or not.
    void setRecordWindowSize(QMap<QString, int> size);
    // Webcam geometry "x", "y", "width", "height".
    QMap<QString, int> getCameraSize() const;
    // Stores the map and emits recordCameraSizeChangeSignal with
    // "x:y:width:height".
    void setCameraSize(QMap<QString, int> size);
    // Info::RECORD_MODE_FULL_SCREEN or Info::RECORD_MODE_AREA; not checked.
    int getRecordMode() const;
    void setRecordMode(int mode);
    bool getCameraFlag() const;
    void setCameraFlag(bool flag);

    // Rows {"label": translated text, "value": the stored option text}; built
    // once, so a language switched later keeps the labels of the start.
    // Options select rows by comparing texts ("30" is a row, "30.0" none).
    QList<QVariantMap> qualityList;
    QList<QVariantMap> fpsList;
    QList<QVariantMap> formatList;
    // Set once when the application starts to shut down; never cleared.
    bool isExiting = false;

signals:
    void recordSizeChangedSignal(QString str);
    void recordCameraSizeChangeSignal(QString str);

private:
    QMap<QString, int> recordWindowSize;
    QMap<QString, int> cameraSize;
    int recordMode;
    bool cameraFlag = false;
};
