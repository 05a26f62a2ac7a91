#include "core/vovizodimodel.h"

#include "core/vovizodicontroller.h"

namespace VeveraduZedu {

VovizodiModel::VovizodiModel(VovizodiController *controller, QObject *parent)
    : ObsBaseModel(controller, parent)
{
}

VovizodiController *VovizodiModel::controller() const
{
    return qobject_cast<VovizodiController *>(BaseModel::controller());
}

} // namespace VeveraduZedu
