#pragma once

#include "widgets/baseview.h"

namespace VeveraduZedu {

class VovizodiController;

// The recorder's view: a plain widget of the recorder triple.
class VovizodiView : public BaseView
{
    Q_OBJECT
public:
    explicit VovizodiView(VovizodiController *controller = nullptr, QWidget *parent = nullptr);

    // The controller as a recorder controller, or null when it is another kind.
    VovizodiController *controller() const;

private:
    void _initUi();
    void _connectSlots();
};

} // namespace VeveraduZedu
