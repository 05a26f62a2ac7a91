#pragma once
#include <QPushButton>
#include <QString>

class QLabel;

// Push button showing one of four state pictures of one image name:
// "<name>_normal.png", "_hover.png", "_selected.png", "_disabled.png" in
// resources/vovizodi/icon/.
class IconBotton : public QPushButton
{
    Q_OBJECT
public:
    explicit IconBotton(QWidget *parent = nullptr);

    void setIconGeometr(QString name, int x, int y, int w, int h, bool selected);
    void updateStyle();

    QLabel *imageLabel() const { return m_imageLabel; }
    QString imageName() const { return m_imageName; }

    // Owners write it directly and then call updateStyle().
    bool selected = false;

protected:
    bool event(QEvent *event) override;
    // Draws the caption elided to the button's width: translations can be
    // longer than the fixed tool tiles (text() keeps the whole caption).
    void paintEvent(QPaintEvent *event) override;

private:
    void applyImage(const QString &suffix);

    QLabel *m_imageLabel = nullptr;
    QString m_imageName;
    QString styleTemplate;
};
