#pragma once
#include <QFrame>
#include <QImage>
#include <QString>

// The painted audio level bar: an optional icon at the start, then slanted
// strokes, blue up to the peak and grey beyond it. Fed by the main window's
// level timer on the GUI thread. The main window's meters keep the defaults
// (a pitch of 4 pixels, no icon); the settings page's meters set their own.
class VolumeControl : public QFrame
{
    Q_OBJECT
public:
    explicit VolumeControl(QWidget *parent = nullptr);

    // Stores the values; a hidden bar repaints only when it is shown again.
    void set_volume_value(int volumeId, QString name, int peak, int volume, bool muted);

    // Pixels from one stroke to the next; the strokes are half as wide.
    // Values below 2 leave no room for a stroke and are taken as 2.
    void setBarPitch(int pixels);
    int barPitch() const { return m_step; }
    // Drawn at the start of the bar (mirrored in a right-to-left layout),
    // scaled down to the bar's height when it is taller; a null image
    // draws none, and the strokes then begin at the start.
    void setIcon(const QImage &icon);
    QImage icon() const { return m_icon; }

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
    QImage m_icon;
};
