#pragma once
// The subtitle viewer: shows a recorded video's subtitle file as plain text,
// lets the user edit and save it, and offers to go on and add the subtitles
// to a copy of the video (the modal run then returns 1; the caller starts
// that job). It treats the file as text and never checks its format.
// Control with the wheel resizes the text: a touchpad's sideways movement, or
// an ordinary wheel's turn. A save that fails says so and keeps the dialog
// open with the edits; the old file stays whole. The caller
// keeps it on its stack for one modal run. GUI thread only.

#include "widgets/korframetitlebar.h"

#include <QColor>
#include <QString>

class QPlainTextEdit;
class QPushButton;

class SubtitleViewDialog : public KORFrameTitleBar
{
    Q_OBJECT

public:
    enum { MinFontSize = 10, MaxFontSize = 40, DefaultFontSize = 14 };

    struct Form
    {
        QPlainTextEdit *plainTextEditContent = nullptr;
        QPushButton *pushButtonAddSubtitleToVideo = nullptr;
        QPushButton *pushButtonOk = nullptr;
        QPushButton *pushButtonCancel = nullptr;
    };

    explicit SubtitleViewDialog(QWidget *parent = nullptr);

    // Stores both, sets the title and loads the file.
    void setSubtitleFilename(int index, const QString &filename);
    QString subtitleFilename() const { return m_subtitleFilename; }
    int index() const { return m_index; }
    int fontSize() const { return m_fontSize; }
    const Form &form() const { return ui; }

public slots:
    // Kept for the form's open button, which this dialog does not have.
    void onOpenButtonClicked();
    void onOkButtonClicked();
    void onCancelButtonClicked();
    void onFontSizeChanged(int value);
    void onAddSubtitleToVideoClicked();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void _setupUi();
    void _connectSlots();
    void _initUi();
    void _updateTextStyleSheet(const QColor &color, int size);
    void _loadData();
    // False (after a warning naming the file) when the file could not be written.
    bool _save();

    Form ui;
    QString m_subtitleFilename;
    int m_index = -1;
    int m_fontSize = DefaultFontSize;
    bool m_controlHeld = false;
    QColor m_textColor = Qt::black;
};
