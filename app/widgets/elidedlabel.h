#pragma once
#include <QLabel>
#include <QString>

class QAction;
class QMenu;

// A label that shows its text cut with an ellipsis to its width (the full
// text then goes into the tool tip), with an optional separate text to copy,
// copying on a click when asked to and a one-entry copy menu. Eliding uses
// the width at the moment of the call; refreshText() elides again.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void set_enable_context_menu(bool on) { m_contextMenuEnabled = on; }
    // Also sets the "click to copy" tool tip (on) or clears the tool tip (off).
    void enable_clip_to_copy(bool on);
    void set_copy_text(const QString &text) { m_copyText = text; }
    // Hides QLabel::setText: shows `text` elided to the width minus 11 pixels.
    // An empty text empties the label and keeps the tool tip.
    void setText(const QString &text);
    void refreshText();
    QString fullText() const { return m_fullText; }
    QMenu *menu() const { return m_menu; }
    QAction *copyAction() const { return m_copyAction; }

public slots:
    void onCopy();

protected:
    void connectSlots();
    void show_copied_tip();
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *m_menu = nullptr;
    QAction *m_copyAction = nullptr;
    bool m_contextMenuEnabled = true;
    bool m_clickToCopy = false;
    QString m_fullText;
    QString m_copyText;
};
