#pragma once
// One bubble of the key display: a label holding one key combination, which
// takes text until it is locked and then fades out in 50 ticks of 20 ms.

#include <QColor>
#include <QTimer>
#include <QWidget>

class QHBoxLayout;
class QLabel;

class ShowKeyBoardItem : public QWidget
{
    Q_OBJECT
public:
    explicit ShowKeyBoardItem(QWidget *parent = nullptr);

    // Stores the text and shows it broken into lines that fit the maximum width.
    void setText(const QString &text);
    QString text() const { return m_text; }
    bool needNewLine(const QString &text) const;

    void setFontStyle(const QColor &font, const QColor &background, int size);
    void lockItem();
    bool isLocked() const { return m_locked; }
    void forceShowEnd();

signals:
    void showEnd();

private slots:
    void _onShowEnd();
    void _onFadeTick();

private:
    void _startTimer();
    void _updateLabelStyleSheet(double opacity);

    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *labelInput = nullptr;
    QTimer m_fadeTimer;
    bool m_locked = false;
    bool m_ended = false;
    int m_tickCount = 0;
    QString m_text;
    QString m_styleTemplate;
    QColor m_fontColor = Qt::white;
    QColor m_bgColor = Qt::black;
    int m_fontSize = 12;
    double m_opacity = 1.0;
};
