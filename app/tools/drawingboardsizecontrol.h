#pragma once
// The annotation board's size popup: twelve pen sizes from 1 to 30 pixels.
// It reports a choice by penSizeChanged and stays open.

#include "core/info.h"
#include "tools/drawingboardframe.h"

#include <QList>

class QButtonGroup;
class QPushButton;

class DrawingBoardSizeControl : public DrawingBoardFrame
{
    Q_OBJECT

public:
    // In the order of the group ids.
    static const QList<int> &sizes();

    explicit DrawingBoardSizeControl(QWidget *parent);

    QButtonGroup *buttonGroup() const { return m_group; }
    void setButtonIcon(QPushButton *button, int size);

signals:
    void penSizeChanged(int size);

public slots:
    void onButtonClicked(bool checked);
    // Checks the button of that size; another size leaves none checked.
    void onPenSizeChanged(int size);
    void onDrawTypeChanged(Info::DRAW_TYPE type);

private:
    void setupForm();
    void setupStyles();
    void setupConnections();

    QButtonGroup *m_group = nullptr;
    int m_drawType = 0;
};
