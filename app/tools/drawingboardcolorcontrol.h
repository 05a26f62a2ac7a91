#pragma once
// The annotation board's colour popup: five preset colours and a button that
// opens the colour dialog. It reports a choice by colorChanged and stays open.

#include "core/info.h"
#include "tools/drawingboardframe.h"

#include <QColor>
#include <QPixmap>

class QButtonGroup;
class QPushButton;

class DrawingBoardColorControl : public DrawingBoardFrame
{
    Q_OBJECT

public:
    explicit DrawingBoardColorControl(QWidget *parent);

    struct Form
    {
        QPushButton *pushButtonRed = nullptr;
        QPushButton *pushButtonBlue = nullptr;
        QPushButton *pushButtonGreen = nullptr;
        QPushButton *pushButtonYellow = nullptr;
        QPushButton *pushButtonCurrent = nullptr;
        QPushButton *pushButtonSelect = nullptr;
    };
    const Form &form() const { return ui; }
    QColor currentColor() const { return m_color; }

    void setButtonIcon(QPushButton *button, const QColor &color);
    QPixmap makeColorPixmap(const QColor &color);

signals:
    void colorChanged(const QColor &color);

public slots:
    void onButtonClicked(bool checked);
    // Checks the palette button of that colour (names compared in upper
    // case), else the dialog's button.
    void onColorChanged(const QColor &color);
    void onDrawTypeChanged(Info::DRAW_TYPE type);

private:
    void setupForm();
    void setupStyles();
    void setupConnections();
    // The palette's colour of a preset button; invalid for the dialog's.
    QColor paletteColor(QObject *button) const;

    Form ui;
    QButtonGroup *m_group = nullptr;
    QColor m_color = QColor(QStringLiteral("#FA4040"));
    int m_drawType = 0;
};
