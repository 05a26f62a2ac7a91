#pragma once
// The annotation board's tool column: close, the seven tools, the colour and
// size buttons and the logo row. It holds no drawing state: it shows the
// current tool, colour and size, and reports the user's choices by signals.
// The board creates it with itself as parent, places it and shows it.

#include "core/info.h"
#include "tools/drawingboardframe.h"

#include <QColor>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

class DrawingBoardControl : public DrawingBoardFrame
{
    Q_OBJECT

public:
    explicit DrawingBoardControl(QWidget *parent);

    struct Form
    {
        QGridLayout *gridLayout = nullptr;
        QWidget *widget = nullptr;
        QToolButton *close_tbtn = nullptr;
        QWidget *widget_4 = nullptr;
        QLabel *labelLine1 = nullptr;
        QVBoxLayout *verticalLayout = nullptr;
        QToolButton *select_tbtn = nullptr;
        QToolButton *move_btn = nullptr;
        QToolButton *pen_tbtn = nullptr;
        QToolButton *highlight_btn = nullptr;
        QToolButton *arrow_btn = nullptr;
        QToolButton *rect_btn = nullptr;
        QToolButton *eraser_tbtn = nullptr;
        QWidget *widget_3 = nullptr;
        QLabel *labelLine2 = nullptr;
        QToolButton *color_btn = nullptr;
        QToolButton *size_btn = nullptr;
        QWidget *widget_2 = nullptr;
        QToolButton *logo_btn = nullptr;
    };
    const Form &form() const { return ui; }
    QButtonGroup *buttonGroup() const { return m_group; }

    // Selects a tool as if by the user: checks its button, then emits the
    // popup state and the tool (for shortcuts and the main window).
    void changeDrawTypeAndSendSignal(Info::DRAW_TYPE type);
    // Shows or hides the logo row by the option "recordLogo" and sets the
    // fixed size; only while the toolbar is visible.
    void _updateHeightByLogo();

signals:
    void drawTypeChanged(Info::DRAW_TYPE type);
    void drawControlTypeChanged(Info::DRAW_CONTROL_TYPE type);
    void closeSignal();

public slots:
    void onButtonClicked(bool checked);
    void onDrawTypeChanged(Info::DRAW_TYPE type);
    void onColorChanged(const QColor &color);
    void onCloseClicked();
    void onPenSizeChanged(int size);
    void onLogoClicked();
    void onRecordLogoChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupForm();
    void setupStyles();
    void setupConnections();

    Form ui;
    QButtonGroup *m_group = nullptr;
    // The column's width, fitted to the captions.
    int m_width = 46;
};
