#pragma once

#include <QLabel>
#include <QString>

// The login page's message line: a label that announces a change of its text.
// Setting the text it already shows does nothing. Only calls through this
// class (not through QLabel) are seen.
class TextChangedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

public slots:
    void setText(const QString &text);

signals:
    void textChanged(const QString &text);
};
