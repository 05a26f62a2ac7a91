#pragma once
#include <QPushButton>
#include <QString>

// A push button that shows its text cut with an ellipsis to fit its width.
// The full text goes into the tooltip whenever it had to be cut. Eliding uses
// the width at the moment of the call; refreshText() elides again after the
// owner changed the width.
class ElidedPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ElidedPushButton(QWidget *parent = nullptr);

    // Hides QAbstractButton::setText: stores the full text and shows it
    // elided to the width minus 11 pixels. An empty text empties the button
    // and leaves the tooltip as it was.
    void setText(const QString &text);
    void refreshText();
    QString fullText() const { return m_fullText; }

private:
    QString m_fullText;
};
