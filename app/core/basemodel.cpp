#include "core/basemodel.h"

namespace VeveraduZedu {

BaseModel::BaseModel(BaseController *controller)
    : m_controller(controller)
{
}

BaseModel::~BaseModel() = default;

int BaseModel::setIntProperty(int, int) { return -1; }
int BaseModel::intProperty(int, int fallback) { return fallback; }
int BaseModel::execute(int) { return -1; }
void BaseModel::notify(int) {}
int BaseModel::setBytesProperty(int, const QByteArray &) { return -1; }
QByteArray BaseModel::bytesProperty(int, const QByteArray &fallback) { return fallback; }
int BaseModel::setPointerProperty(int, void *) { return -1; }
void *BaseModel::pointerProperty(int, void *fallback) { return fallback; }
int BaseModel::finish(int) { return -1; }

} // namespace VeveraduZedu
