#pragma once
// A bare application object that carries the recorder's controller.

#include <QApplication>

namespace VeveraduZedu {

class VovizodiController;

class KVVovizodiApp : public QApplication
{
    Q_OBJECT
public:
    KVVovizodiApp(int &argc, char **argv);

    // Not owned.
    void setVovizodiCtrl(VovizodiController *controller) { ctrl = controller; }
    VovizodiController *vovizodiCtrl() const { return ctrl; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    VovizodiController *ctrl = nullptr;
};

} // namespace VeveraduZedu
