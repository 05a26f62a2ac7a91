#pragma once

#include <QWidget>

namespace VeveraduZedu {

class BaseController;

// The QWidget base of the views of the small model-view-controller classes.
// The controller owns the view's purpose, not the view: the pointer is kept,
// never deleted.
class BaseView : public QWidget
{
    Q_OBJECT
public:
    explicit BaseView(BaseController *controller = nullptr, QWidget *parent = nullptr);

    BaseController *controller() const { return m_controller; }

protected:
    BaseController *m_controller = nullptr;
};

} // namespace VeveraduZedu
