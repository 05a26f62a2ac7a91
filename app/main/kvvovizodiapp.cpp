#include "main/kvvovizodiapp.h"

namespace VeveraduZedu {

KVVovizodiApp::KVVovizodiApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool KVVovizodiApp::notify(QObject *receiver, QEvent *event)
{
    return QApplication::notify(receiver, event);
}

} // namespace VeveraduZedu
