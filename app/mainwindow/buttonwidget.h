#pragma once
#include <QFrame>
#include <QList>

class LRIconBotton;

// The dark column of page buttons on the main window's left side.
// Indices: 0 options page, 1 media list, 2 editor, 3 converter.
class ButtonWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ButtonWidget(QWidget *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    LRIconBotton *recordButton() const { return buttons.value(0); }
    LRIconBotton *listButton() const { return buttons.value(1); }
    LRIconBotton *editorButton() const { return buttons.value(2); }
    LRIconBotton *converterButton() const { return buttons.value(3); }

signals:
    void currentChangedSignal(int index);
    void openEditorView();

public slots:
    void onSelected(LRIconBotton *btn);

private:
    int m_currentIndex = -1;
    QList<LRIconBotton *> buttons;
};
