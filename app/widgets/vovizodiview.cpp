#include "widgets/vovizodiview.h"

#include "core/vovizodicontroller.h"

namespace VeveraduZedu {

VovizodiView::VovizodiView(VovizodiController *controller, QWidget *parent)
    : BaseView(controller, parent)
{
}

VovizodiController *VovizodiView::controller() const
{
    return qobject_cast<VovizodiController *>(BaseView::controller());
}

void VovizodiView::_initUi() {}
void VovizodiView::_connectSlots() {}

} // namespace VeveraduZedu
