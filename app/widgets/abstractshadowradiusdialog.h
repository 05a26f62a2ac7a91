#pragma once

#include "widgets/abstractshadowdialog.h"

// The shadow dialog with a rounded body, painted before the shadow tiles. Its
// painting uses its own colours and radius: the members below hide the
// inherited ones of the same names (the shadow width is the inherited one).
class AbstractShadowRadiusDialog : public AbstractShadowDialog
{
    Q_OBJECT
public:
    explicit AbstractShadowRadiusDialog(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

    QColor cornerColor = QColor(3, 3, 3, 32);
    QColor backgroundColor = QColor(QStringLiteral("#FFFFFF"));
    int radius = 4;
};
