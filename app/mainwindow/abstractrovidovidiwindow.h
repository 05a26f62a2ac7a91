#pragma once
#include "widgets/abstractmovewindow.h"

#include <QFont>
#include <QString>

class QFontMetrics;
class QRadioButton;

// Base of the main recording window: fixed size from Info, centred on the
// primary screen, dragged by its top 55 px, deaf to Escape, with an optional
// definition button (a radio button styled as a drop-down).
class AbstractRovidovidiWindow : public AbstractMoveWindow
{
    Q_OBJECT
public:
    explicit AbstractRovidovidiWindow(QWidget *parent = nullptr);
    ~AbstractRovidovidiWindow() override;

    // Styles and wires the definition button; it stays hidden.
    void add_definition_btn();
    void set_definition(QString quality);

    QRadioButton *definitionButton() const { return definitionBtn; }
    QRectF dragRect() const { return mouseRect; }

    // The button text for a quality value, shared with AbstractRovidovidiDialog.
    static QString definitionText(const QString &quality);

signals:
    void definition_click();

public slots:
    void on_definition_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont qualityFont;
    QRadioButton *definitionBtn = nullptr;
    QFontMetrics *qualityMetrics = nullptr;
};
