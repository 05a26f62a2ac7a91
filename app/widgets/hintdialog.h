#pragma once

#include "widgets/korframe.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class HintDialog;
}

// A modal notice with a title row, a wrapped message and one action button.
// By default the button opens the customer-service page and closes the
// notice; setShowInfo can give it its own text and action. Usual use: on the
// stack, setShowInfo(...) once (it shows the notice centred on the parent),
// then exec().
class HintDialog : public KORFrame
{
    Q_OBJECT
public:
    explicit HintDialog(QWidget *parent = nullptr);
    ~HintDialog() override;

    // An empty button text hides the button (the close button remains); a set
    // action replaces the default one. Shows the notice centred on the parent.
    void setShowInfo(QString message, QString buttonText, std::function<void()> action = nullptr);

public slots:
    // The default action: opens the customer-service page, then closes.
    void communicate();

private:
    QString buttonStyle;
    std::unique_ptr<Ui::HintDialog> form;
    QWidget *ownerWidget = nullptr;
    QMetaObject::Connection actionConnection;
};
