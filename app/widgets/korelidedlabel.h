#pragma once
#include <QLabel>
#include <QString>

class QAction;
class QMenu;

// A label that keeps its full text as tool tip, copies a text to the
// clipboard on a click (when asked to) and offers a one-entry copy menu. The
// text is shown as given; `copyText`, when not empty, is what gets copied
// (the personal centre shows a caption with a number and copies the number).
class KORElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit KORElidedLabel(QWidget *parent = nullptr);

    void setEnableContextMenu(bool on) { m_contextMenuEnabled = on; }
    // Also sets the "click to copy" tool tip (on) or clears the tool tip (off).
    void enableClipToCopy(bool on);
    // Hides QLabel::setText. A non-empty text becomes the full text and the
    // tool tip; an empty one empties the label and keeps the tool tip.
    void setText(const QString &text);
    QString fullText() const { return m_fullText; }
    QMenu *menu() const { return m_menu; }
    QAction *copyAction() const { return m_copyAction; }

    QString copyText;

public slots:
    void onCopy();

protected:
    void initUI();
    void connectSlots();
    void showCopiedTip();
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *m_menu = nullptr;
    QAction *m_copyAction = nullptr;
    bool m_contextMenuEnabled = true;
    bool m_clickToCopy = false;
    QString m_fullText;
};
