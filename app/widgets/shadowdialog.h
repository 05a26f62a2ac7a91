#pragma once

#include "widgets/abstractmovedialog.h"

#include <QColor>

// A dark dialog with its own shadow tiles, fixed at a content size plus the
// 10-pixel shadow on every side. It keeps the window flags it inherits, closes
// on Esc as any dialog does, and leaves its placement to the caller.
class ShadowDialog : public AbstractMoveDialog
{
    Q_OBJECT
public:
    ShadowDialog(int width, int height, QWidget *parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QColor backgroundColor = QColor(QStringLiteral("#212735"));
    QColor cornerColor = QColor(3, 3, 3, 64);
    int radius = 4;
    int shadowWidth = 10;

private:
    bool m_translucencyDecided = false;
};
