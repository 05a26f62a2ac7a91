#pragma once
#include <QWidget>

class ButtonWidget;
class IconBotton;
class LRIconBotton;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RecordModeDedicatedComboBox;
class RecordPreview;
class StyledRecordModeComboBox;

// The options page: the recording and live tabs, the record-mode and audio
// boxes, the tool buttons, the live preview with the monitor and camera boxes
// under it. Creating it creates the preview, which starts the engine. Almost
// every reaction to its widgets lives in the main window, which reaches the
// widgets through these members.
class VovizodiWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VovizodiWidget(QWidget *parent = nullptr);

    void set_definition(QString definition);
    void set_pip_btn_style(bool embed);
    void showTip(QString text);
    void showNoCameraTipForPip();

    int currentTab() const { return m_currentTab; }

    QWidget *rightWidget = nullptr;
    RecordPreview *preview = nullptr;
    QComboBox *cameraComboBox = nullptr;
    QLabel *cameraIcon = nullptr;
    QLabel *cameraSeparator = nullptr;
    QComboBox *monitorComboBox = nullptr;
    QLabel *monitorIcon = nullptr;
    QLabel *monitorSeparator = nullptr;
    QWidget *pickerWidget = nullptr;
    QVBoxLayout *pickerLayout = nullptr;
    QLabel *tipLabel = nullptr;
    QPushButton *watermarkBtn = nullptr;
    QPushButton *definitionBtn = nullptr;
    QWidget *tabWidget = nullptr;
    QHBoxLayout *tabLayout = nullptr;
    LRIconBotton *recordTab = nullptr;
    LRIconBotton *liveTab = nullptr;
    QLabel *areaLabel = nullptr;
    QLabel *audioLabel = nullptr;
    RecordModeDedicatedComboBox *modeComboBox = nullptr;
    StyledRecordModeComboBox *audioComboBox = nullptr;
    QLabel *toolsLabel = nullptr;
    QWidget *toolsWidget = nullptr;
    IconBotton *imageBtn = nullptr;
    IconBotton *textBtn = nullptr;
    IconBotton *pipBtn = nullptr;
    IconBotton *timerBtn = nullptr;
    IconBotton *screenshotBtn = nullptr;
    IconBotton *teleprompterBtn = nullptr;
    IconBotton *drawingBtn = nullptr;
    IconBotton *floatWindowBtn = nullptr;
    QLabel *noCameraLabel = nullptr;
    QWidget *topWidget = nullptr;
    QHBoxLayout *topLayout = nullptr;

public slots:
    void onRecordBtnClicked();
    void onLiveBtnClicked();
    void set_watermarkBtn();
    void onRecordLogoClick();
    void onDrawingBoardVisibleChanged(bool visible);
    void onTeleprompterClicked(bool checked);
    void setFloatWindowText(int suspension);
    void onSettingsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPickers();
    void buildTabs();
    void buildBoxes();
    void buildTools();
    void buildLayouts();
    void installReports();
    void placePickerParts();
    QString screenshotToolTip() const;

    QString tabTextStyle;
    int m_currentTab = -1;
    bool firstShow = true;
    QHBoxLayout *mainLayout = nullptr;
    QHBoxLayout *modeAudioLayout = nullptr;
    QVBoxLayout *areaLayout = nullptr;
    QVBoxLayout *audioLayout = nullptr;
    QVBoxLayout *rightLayout = nullptr;
    QVBoxLayout *leftLayout = nullptr;
    QVBoxLayout *toolsLayout = nullptr;
    QWidget *areaWidget = nullptr;
    QWidget *audioWidget = nullptr;
    QWidget *toolsColumn = nullptr;
    QWidget *leftWidget = nullptr;
    QWidget *modeAudioWidget = nullptr;
};
