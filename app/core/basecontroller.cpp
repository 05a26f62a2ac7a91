#include "core/basecontroller.h"

#include "core/basemodel.h"
#include "widgets/baseview.h"

namespace VeveraduZedu {

BaseController::BaseController(QObject *parent)
    : QObject(parent)
{
}

BaseController::~BaseController()
{
    delete m_model;
    m_model = nullptr;
    delete m_view.data();
    m_view = nullptr;
}

BaseView *BaseController::view() const
{
    return m_view.data();
}

void BaseController::_setView(BaseView *view)
{
    m_view = view;
}

void BaseController::_setModel(BaseModel *model)
{
    m_model = model;
}

int BaseController::init() { return -1; }
int BaseController::setIntProperty(int, int) { return -1; }
int BaseController::intProperty(int, int fallback) { return fallback; }
int BaseController::execute(int) { return -1; }
void BaseController::notify(int) {}
int BaseController::setBytesProperty(int, const QByteArray &) { return -1; }
QByteArray BaseController::bytesProperty(int, const QByteArray &fallback) { return fallback; }
int BaseController::setPointerProperty(int, void *) { return -1; }
void *BaseController::pointerProperty(int, void *fallback) { return fallback; }
int BaseController::finish(int) { return -1; }
void BaseController::viewNotify(int) {}
void BaseController::modelNotify(int) {}

} // namespace VeveraduZedu
