#pragma once
#include <QColor>
#include <QComboBox>

// A combo box of colours: each entry (empty text, its colour as Qt::UserRole
// data) is drawn as a rounded swatch, in the closed box and in the list.
class KORColorComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit KORColorComboBox(QWidget *parent = nullptr);

    // An invalid colour (a name that did not parse) adds nothing.
    void addColor(const QColor &color);
    // Light grey while disabled; green when the current entry has no colour.
    QColor currentColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
