#pragma once

#include "widgets/korframetitlebar.h"

#include <QColor>

class PopupFontSlider;
class PopupToolTip;
class QPlainTextEdit;
class QPushButton;

// The teleprompter: a small stay-on-top window holding a script the user
// reads while recording. The text lives in memory only, for the life of the
// process; hiding never destroys the window.
//
// The option "hide_teleprompter" asks the engine to keep the window out of
// the recording; the wish is stated again after every show, and the main
// window follows displayAffinityChanged to treat its own windows alike. The
// font-size popup and the tip are always kept out. Whether the engine can
// honour any of this is its own affair (on X11 it cannot).
class TeleprompterDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit TeleprompterDialog(QWidget *parent = nullptr);

    // The option "hide_teleprompter" (absent: false).
    static bool isDisplayAffinity();
    // Flat toggle, engine exclusion of this window, then the signal.
    void setDisplayAffinity(bool hide);
    // Lets the window back into the capture, then excludes it again when the
    // option is on.
    void resetDisplayAffinity();

    // Font sizes in px.
    static constexpr int MinFontSize = 12;
    static constexpr int MaxFontSize = 40;
    static constexpr int DefaultFontSize = 20;
    // Longer scripts are cut to this many characters.
    static constexpr int MaxTextLength = 5000;

    int fontSize() const { return m_fontSize; }
    QPlainTextEdit *textEdit() const { return m_textEdit; }
    QPushButton *fontSettingsButton() const { return m_fontButton; }
    QPushButton *visibilityButton() const { return m_visibilityButton; }
    PopupFontSlider *fontPopup() const { return m_fontPopup; }
    PopupToolTip *tipPopup() const { return m_tipPopup; }

signals:
    void displayAffinityChanged(bool hide);

public slots:
    void onFontSettingsButtonClicked();
    void onFontSizeChanged(int value);
    void onInputTextChanged();
    void onHideBtnClicked();
    // The number of modal windows shown: the window gives up staying on top
    // while there is one, so that it does not cover it.
    void onModalDialogCountChanged(int count);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void _setupUi();
    void _updateTextStyleSheet(const QColor &color, int size);
    // Below `anchor`, centred on it.
    void _placeBelow(QWidget *popup, QWidget *anchor);
    void _setPlaceholder();

    QPlainTextEdit *m_textEdit = nullptr;
    QPushButton *m_visibilityButton = nullptr;
    QPushButton *m_fontButton = nullptr;
    bool m_controlHeld = false;
    PopupFontSlider *m_fontPopup = nullptr;
    int m_fontSize = DefaultFontSize;
    QColor m_textColor = QColor(QStringLiteral("#000000"));
    PopupToolTip *m_tipPopup = nullptr;
};
