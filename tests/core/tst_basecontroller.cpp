// The controller of the model-view-controller bases owns its model and view.

#include "testmain.h"

#include "core/basecontroller.h"
#include "core/basemodel.h"
#include "widgets/baseview.h"

#include <QPointer>
#include <QStringList>

using VeveraduZedu::BaseController;
using VeveraduZedu::BaseModel;
using VeveraduZedu::BaseView;

namespace {

// Both record their destruction in one shared log.
class LoggingModel : public BaseModel
{
public:
    LoggingModel(BaseController *c, QStringList *log) : BaseModel(c), log(log) {}
    ~LoggingModel() override { log->append(QStringLiteral("model")); }
    QStringList *log;
};

class LoggingView : public BaseView
{
public:
    LoggingView(BaseController *c, QStringList *log, QWidget *parent = nullptr) : BaseView(c, parent), log(log) {}
    ~LoggingView() override { log->append(QStringLiteral("view")); }
    QStringList *log;
};

} // namespace

class TestBaseController : public QObject
{
    Q_OBJECT

private slots:
    void controllerDeletesModelThenView()
    {
        QStringList log;
        auto *controller = new BaseController;
        auto *model = new LoggingModel(controller, &log);
        auto *view = new LoggingView(controller, &log);
        controller->_setModel(model);
        controller->_setView(view);
        QCOMPARE(controller->model(), model);
        QCOMPARE(controller->view(), view);
        QCOMPARE(model->controller(), controller);
        QCOMPARE(view->controller(), controller);
        delete controller;
        QCOMPARE(log, QStringList({"model", "view"}));
    }

    void replacingDoesNotDelete()
    {
        QStringList log;
        QObject parent;
        auto *controller = new BaseController(&parent);
        LoggingModel first(controller, &log);
        LoggingView firstView(controller, &log);
        controller->_setModel(&first);
        controller->_setView(&firstView);
        controller->_setModel(new LoggingModel(controller, &log));
        controller->_setView(new LoggingView(controller, &log));
        QVERIFY(log.isEmpty());
        // Deleted with its parent, taking only the current pair along.
        delete controller;
        QCOMPARE(log, QStringList({"model", "view"}));
    }

    void viewDeletedByItsParentWidgetIsNotDeletedAgain()
    {
        QStringList log;
        BaseController controller;
        auto *window = new QWidget;
        QPointer<LoggingView> view = new LoggingView(&controller, &log, window);
        controller._setView(view);
        delete window;
        QVERIFY(view.isNull());
        QCOMPARE(controller.view(), nullptr);
        QCOMPARE(log, QStringList({"view"}));
    }
};

CAPDECK_TEST_MAIN(TestBaseController)
#include "tst_basecontroller.moc"
