#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QTabBar>

// The settings dialog's vertical tab bar: every tab the same size, the title
// painted by the bar itself (the style draws only the tab's shape, whose
// background comes from the tab widget's style sheet), no icons.
class FingerTabBarWidget : public QTabBar
{
    Q_OBJECT
public:
    // A width or height of 0 or less gives 100 x 25 tabs.
    FingerTabBarWidget(int width, int height, QWidget *parent = nullptr);

    QSize tabSizeHint(int index) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize tabSize;
    QString normalColor = QStringLiteral("#333333");
    QString hoverColor = QStringLiteral("#0DA5EF");
    QString selectedColor = QStringLiteral("#0DA5EF");
    QFont textFont;
};
