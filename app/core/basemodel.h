#pragma once
// The model side of the small model-view-controller frame: a controller owns
// one model and one view (BaseController), the model keeps a pointer back to
// its controller. BaseModel is deliberately not a QObject, so that a model can
// also be a Qt item model (DictListModel) without a second QObject base.

#include <QByteArray>

namespace VeveraduZedu {

class BaseController;

class BaseModel
{
public:
    explicit BaseModel(BaseController *controller);
    virtual ~BaseModel();

    // Not owned: the controller owns the model, not the other way round.
    BaseController *controller() const { return m_controller; }

    // Keyed extension points between the parts of one triple. The defaults
    // answer "not handled" (-1) or hand the caller's fallback back unchanged.
    virtual int setIntProperty(int key, int value);
    virtual int intProperty(int key, int fallback);
    virtual int execute(int key);
    virtual void notify(int key);
    virtual int setBytesProperty(int key, const QByteArray &value);
    virtual QByteArray bytesProperty(int key, const QByteArray &fallback);
    virtual int setPointerProperty(int key, void *value);
    virtual void *pointerProperty(int key, void *fallback);
    virtual int finish(int key);

protected:
    BaseController *m_controller = nullptr;

private:
    BaseModel(const BaseModel &) = delete;
    BaseModel &operator=(const BaseModel &) = delete;
};

} // namespace VeveraduZedu
