#pragma once
#include <QFrame>
#include <QString>

// The painted audio level bar: slanted strokes, blue up to the peak and grey
// beyond it. Fed by the main window's level timer on the GUI thread.
class VolumeControl : public QFrame
{
    Q_OBJECT
public:
    explicit VolumeControl(QWidget *parent = nullptr);

    // Stores the values; a hidden bar repaints only when it is shown again.
    void set_volume_value(int volumeId, QString name, int peak, int volume, bool muted);

    int volumeId() const { return m_volumeId; }
    QString name() const { return m_name; }
    int peak() const { return m_peak; }
    int volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_volumeId = -1;
    QString m_name;
    int m_peak = 0;
    int m_volume = 100;
    bool m_muted = false;
    int m_step = 4;
};
