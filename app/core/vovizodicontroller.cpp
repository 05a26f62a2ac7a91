#include "core/vovizodicontroller.h"

#include "core/vovizodimodel.h"
#include "widgets/vovizodiview.h"

namespace VeveraduZedu {

VovizodiController::VovizodiController(QObject *parent)
    : BaseController(parent)
{
    _setView(new VovizodiView(this, nullptr));
    _setModel(new VovizodiModel(this, nullptr));
}

VovizodiView *VovizodiController::view() const
{
    return qobject_cast<VovizodiView *>(BaseController::view());
}

VovizodiModel *VovizodiController::model() const
{
    return dynamic_cast<VovizodiModel *>(BaseController::model());
}

// The recording itself is run by the engine bridge and the main window; the
// recorder triple has nothing of its own to set up or release.
void VovizodiController::_initData() {}
void VovizodiController::initVovizodi() {}
void VovizodiController::releaseVovizodi() {}
void VovizodiController::reInitVovizodi() {}

} // namespace VeveraduZedu
