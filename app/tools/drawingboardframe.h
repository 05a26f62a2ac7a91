#pragma once
// The frame options the annotation board's toolbar and popups share: a dark
// rounded body dragged by any point, placed by the board (no centring), not
// modal and silent on the bus (they are part of the board, not dialogs of
// their own).

#include "widgets/korframe.h"

class DrawingBoardFrame : public KORFrame
{
    Q_OBJECT

public:
    explicit DrawingBoardFrame(QWidget *parent)
        : KORFrame(parent)
    {
        cornerRadius = 4;
        draggable = true;
        backgroundBrush = QBrush(QColor(QStringLiteral("#212735")));
        centerOnFirstShow = false;
        setModal(false);
        setNotifyShownHideCloseEvent(false);
    }

protected:
    // After the form has given the window its size: the drag strip is the
    // window's whole height.
    void dragByAnyPoint()
    {
        dragHeight = height();
        updateDragRect();
    }

    static QString popupButtonStyle()
    {
        return QStringLiteral(
            "QPushButton {font-size: 10px;background-color: transparent;color: #FEFEFE;border-radius: 2px;padding:0px;}"
            "QPushButton:hover {background-color: transparent;color: #FEFEFE;}"
            "QPushButton:pressed {background-color: #374054;color: #FEFEFE;}"
            "QPushButton:checked {background-color: #374054;color: #FEFEFE;}");
    }
};
