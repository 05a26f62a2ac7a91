#pragma once
#include "widgets/abstractmovedialog.h"

#include <QFont>
#include <QString>

class QFontMetrics;
class QRadioButton;

// AbstractRovidovidiWindow on a dialog base: same geometry, drag strip and
// definition button; Escape does not close it.
class AbstractRovidovidiDialog : public AbstractMoveDialog
{
    Q_OBJECT
public:
    explicit AbstractRovidovidiDialog(QWidget *parent = nullptr);
    ~AbstractRovidovidiDialog() override;

    void add_definition_btn();
    void set_definition(QString quality);

    QRadioButton *definitionButton() const { return definitionBtn; }
    QRectF dragRect() const { return mouseRect; }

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
