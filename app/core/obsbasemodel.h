#pragma once

#include "core/basemodel.h"

#include <QObject>

namespace VeveraduZedu {

// A model that is also a QObject, for models that need signals or a parent.
class ObsBaseModel : public QObject, public BaseModel
{
    Q_OBJECT
public:
    explicit ObsBaseModel(BaseController *controller = nullptr, QObject *parent = nullptr);
};

} // namespace VeveraduZedu
