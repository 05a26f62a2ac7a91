#pragma once

#include "core/obsbasemodel.h"

namespace VeveraduZedu {

class VovizodiController;

// The recorder's model. The recording state itself lives in the engine bridge
// and the main window; this triple is the frame they plug into.
class VovizodiModel : public ObsBaseModel
{
    Q_OBJECT
public:
    explicit VovizodiModel(VovizodiController *controller = nullptr, QObject *parent = nullptr);

    // The controller as a recorder controller, or null.
    VovizodiController *controller() const;
};

} // namespace VeveraduZedu
