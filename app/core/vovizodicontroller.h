#pragma once

#include "core/basecontroller.h"

namespace VeveraduZedu {

class VovizodiModel;
class VovizodiView;

// The recorder's controller: it creates its view (without a parent widget:
// whoever shows it takes it) and its model, and owns both.
class VovizodiController : public BaseController
{
    Q_OBJECT
public:
    explicit VovizodiController(QObject *parent = nullptr);

    // The stored view and model of the recorder's types, or null.
    VovizodiView *view() const;
    VovizodiModel *model() const;

    void _initData();
    void initVovizodi();
    void releaseVovizodi();

public slots:
    void reInitVovizodi();
};

} // namespace VeveraduZedu
