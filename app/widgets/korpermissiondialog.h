#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QButtonGroup;
class QLabel;
class QPushButton;
class QWidget;
class VipButton;

// The permission guide: one page each for camera, microphone, screen
// recording and accessibility, and a closing page with first-recording steps.
// It opens on the first page whose permission is missing; the main button asks
// for the permission (or opens its settings pane) and moves on either way.
// Run it with exec(); it has no result.
class KORPermissionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KORPermissionDialog(QWidget *parent = nullptr);

private slots:
    void onButtonClicked(int id);
    void onButtonPreClicked();
    void onButtonAllowClicked();

private:
    // The form's widgets, named as the style sheets expect.
    struct Form
    {
        QLabel *labelTipTitle = nullptr;
        QLabel *labelTipContent = nullptr;
        QLabel *labelPermissionImage = nullptr;
        QLabel *labelPermissionText = nullptr;
        QPushButton *pushButtonPage[5] = {};
        VipButton *pushButtonAllowPre = nullptr;
        VipButton *pushButtonAllow = nullptr;
    };

    void _setupForm();
    void _initPermissionDatas();
    void _initUi();
    void _connectSlots();
    void _readStatuses();
    void _switchPermissionData(int page);
    void _dealPermission(int page);
    // The stored status of a page's permission (page 4 has none).
    int _status(int page) const;

    Form ui;
    int screenCaptureStatus = 0;
    int cameraStatus = 0;
    int microphoneStatus = 0;
    int accessibilityStatus = 0;
    QButtonGroup *pageGroup = nullptr;
    int currentPage = 0;
    QList<QString> pageImages;
    QList<QString> pageTexts;
};
