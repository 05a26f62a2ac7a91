#pragma once

#include <QPushButton>

// A push button that reports its text changes and the width its text needs.
class StyledPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StyledPushButton(QWidget *parent = nullptr);

    // An unchanged text changes nothing and emits nothing.
    void setText(const QString &text);
    // The text's bounding width in the current font plus both paddings.
    int getSuggestWidth() const;

signals:
    void textChanged(QString text);
    void suggestWidthChanged(int width);

private:
    int m_leftPadding = 14;
    int m_rightPadding = 15;
};
