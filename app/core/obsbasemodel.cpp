#include "core/obsbasemodel.h"

namespace VeveraduZedu {

ObsBaseModel::ObsBaseModel(BaseController *controller, QObject *parent)
    : QObject(parent)
    , BaseModel(controller)
{
}

} // namespace VeveraduZedu
