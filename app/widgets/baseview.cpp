#include "widgets/baseview.h"

namespace VeveraduZedu {

BaseView::BaseView(BaseController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
}

} // namespace VeveraduZedu
