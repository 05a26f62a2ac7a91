#pragma once
// The controller of a model-view-controller triple. It owns its model and its
// view: deleting the controller (usually through its QObject parent) deletes
// the model first, then the view.

#include <QByteArray>
#include <QObject>
#include <QPointer>

namespace VeveraduZedu {

class BaseModel;
class BaseView;

class BaseController : public QObject
{
    Q_OBJECT

public:
    explicit BaseController(QObject *parent = nullptr);
    ~BaseController() override;

    BaseView *view() const;
    BaseModel *model() const { return m_model; }
    virtual int init();

    // Keyed extension points, as on BaseModel; the defaults answer "not
    // handled" (-1) or hand the caller's fallback back unchanged.
    virtual int setIntProperty(int key, int value);
    virtual int intProperty(int key, int fallback);
    virtual int execute(int key);
    virtual void notify(int key);
    virtual int setBytesProperty(int key, const QByteArray &value);
    virtual QByteArray bytesProperty(int key, const QByteArray &fallback);
    virtual int setPointerProperty(int key, void *value);
    virtual void *pointerProperty(int key, void *fallback);
    virtual int finish(int key);
    // Called by the view or the model to report something to the controller.
    virtual void viewNotify(int key);
    virtual void modelNotify(int key);

    // Replace the stored pointer; the previous one is neither deleted nor
    // released, so the caller decides what becomes of it.
    void _setView(BaseView *view);
    void _setModel(BaseModel *model);

private:
    // A view is a widget that may also have a parent widget (a window can
    // take it as its central widget); if that parent deletes it first, the
    // guard keeps the controller from deleting it a second time.
    QPointer<BaseView> m_view;
    BaseModel *m_model = nullptr;
};

} // namespace VeveraduZedu
