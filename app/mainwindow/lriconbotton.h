#pragma once
#include <QPixmap>
#include <QPushButton>
#include <QString>

class QBoxLayout;
class QLabel;

// Checkable, auto-exclusive push button with an icon label and a text label
// side by side. Icon and text style switch to the active pair while the
// button is checked or hovered.
class LRIconBotton : public QPushButton
{
    Q_OBJECT
public:
    // layoutKind: 0 left to right, 1 horizontal box, 2 vertical box, other
    // values bottom to top. Kinds 1 and 2 centre the pair between stretches.
    LRIconBotton(QWidget *parent, const QString &normalIcon, const QString &activeIcon,
                 const QString &normalTextStyle, const QString &activeTextStyle, int layoutKind);

    // The text goes to the text label; the push button's own text stays empty.
    void setText(const QString &text);
    QString text() const;
    // Takes effect at the next toggle, hover change or first show.
    void setStylesheetInfo(const QString &normalIcon, const QString &activeIcon,
                           const QString &normalTextStyle, const QString &activeTextStyle);
    void setTextStylesheet(const QString &style);
    void setSpacing(int spacing);
    void setContentsMargins(int left, int top, int right, int bottom);
    QBoxLayout *getMainLayout() const { return mainLayout; }
    void updateStylesheet();

    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *textLabel() const { return m_textLabel; }
    bool isActiveLook() const { return hovered || isChecked(); }

public slots:
    void onToggled();

protected:
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool firstShowPending = true;
    bool hovered = false;
    QString normalIcon;
    QString activeIcon;
    QString normalTextStyle;
    QString activeTextStyle;
    int layoutKind = 0;
    QBoxLayout *mainLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QPixmap pixmap;
};
