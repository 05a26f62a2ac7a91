#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The one layout of the two small notices with an icon, two lines of text
// and two buttons (start at login, sound driver).
struct NoticeTipForm
{
    struct Look
    {
        QSize size;
        int iconSpacing;
        int textSpacing;
        int buttonSpacing;
        QString text;
        int textPixels;
        QString detail;
        QString detailColour;
        int buttonWidth;
    };

    // Builds the form on content; the buttons are placed left to right (a
    // null one is left out).
    static void build(QWidget *content, const Look &look, QLabel **icon, QPushButton *left, QPushButton *right);
};
