// The window-capture picker: the rows built from an engine list and the
// window enumeration (parsing, matching, order), and the dialog over real X
// windows on the entry's own display with the engine stand-in's list: the
// chosen window's id and list position, the warnings, double click as OK.
#include "../recording/fakeengine.h"
#include "testmain.h"
#include "testpaths.h"

#include "capturearea/windowcapturedialog.h"
#include "capturearea/windowcapturemodel.h"
#include "services/korsystem.h"
#include "widgets/korlistview.h"
#include "widgets/korwarningdialog.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

QString engineList(const QStringList &entries)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"window", QJsonArray::fromStringList(entries)}}).toJson(QJsonDocument::Compact));
}

// "index:title:winId:program" per row, in order.
QStringList describe(const QList<QVariantMap> &rows)
{
    QStringList out;
    for (const QVariantMap &row : rows)
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(row.value("index").toInt())
                   .arg(row.value("title").toString())
                   .arg(row.value("winId").toInt())
                   .arg(row.value("program").toString());
    return out;
}

// The texts of a warning shown while the picker waits in it; closes it.
QString takeWarning()
{
    QString text;
    if (!QTest::qWaitFor([] { return qobject_cast<KORWarningDialog *>(QApplication::activeModalWidget()); }, 10000))
        return QStringLiteral("<no warning>");
    auto *warning = qobject_cast<KORWarningDialog *>(QApplication::activeModalWidget());
    for (QLabel *label : warning->findChildren<QLabel *>())
        text += label->text() + QLatin1Char('|');
    warning->onOk();
    return text;
}

} // namespace

class TestWindowCaptureDialog : public QObject
{
    Q_OBJECT

    FakeEngine fake;
    std::vector<std::unique_ptr<QWidget>> windows;

    QWidget *openWindow(const QString &title)
    {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(title);
        window->resize(320, 200);
        window->setStyleSheet(QStringLiteral("background: #3366CC;"));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        windows.push_back(std::move(window));
        return windows.back().get();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    }

    void collectWindows_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QVariantMap>("enumerated"); // title -> wid
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("duplicates keep the first position")
            << QStringList{"[a.exe]: Alpha", "[b.exe]: Beta", "[a.exe]: Alpha"}
            << QVariantMap{{"Alpha", 11}, {"Beta", 12}} << QStringList{"0:Alpha:11:a.exe", "1:Beta:12:b.exe"};
        QTest::newRow("null titles, separators at 0 and empty titles are skipped")
            << QStringList{"[a.exe]: (null)", "]: Alpha", "[a.exe]: ", "(null)", "[b.exe]: Beta"}
            << QVariantMap{{"Alpha", 11}, {"Beta", 12}, {"(null)", 13}} << QStringList{"4:Beta:12:b.exe"};
        QTest::newRow("a bare title is a window without a program")
            << QStringList{"Terminal - bash"} << QVariantMap{{"Terminal - bash", 21}}
            << QStringList{"0:Terminal - bash:21:"};
        QTest::newRow("prefixes both ways, backslashes as slashes")
            << QStringList{"[x]: Report", "[y]: Long title cut by the engine", "[z]: C:/dir/file.txt"}
            << QVariantMap{{"Report - Viewer", 31}, {"Long title", 32}, {"C:\\dir\\file.txt", 33}}
            << QStringList{"0:Report:31:x", "1:Long title cut by the engine:32:y", "2:C:/dir/file.txt:33:z"};
        QTest::newRow("the first matching key decides, also with id -1")
            << QStringList{"[x]: Doc", "[y]: Sheet"}
            << QVariantMap{{"Doc", -1}, {"Doc 2", 41}, {"Sheet", 999}, {"Sheet 2", 42}} << QStringList{};
        QTest::newRow("own programs, then office documents, then the rest")
            << QStringList{"[p.exe]: Plain", "[q.exe]: My Word file", "[Vovizodi.exe]: Recorder", "[r.exe]: Other"}
            << QVariantMap{{"Plain", 1}, {"My Word file", 2}, {"Recorder", 3}, {"Other", 4}}
            << QStringList{"2:Recorder:3:Vovizodi.exe", "1:My Word file:2:q.exe", "0:Plain:1:p.exe",
                           "3:Other:4:r.exe"};
        QTest::newRow("not a JSON object") << QStringList{} << QVariantMap{{"Alpha", 1}} << QStringList{};
    }
    void collectWindows()
    {
        QFETCH(QStringList, entries);
        QFETCH(QVariantMap, enumerated);
        QFETCH(QStringList, expected);
        QMap<QString, QVariantMap> windows;
        for (auto it = enumerated.cbegin(); it != enumerated.cend(); ++it)
            windows.insert(it.key(), QVariantMap{{"wid", it.value()}, {"title", it.key()}});
        const QString reply = entries.isEmpty() ? QStringLiteral("no json") : engineList(entries);
        // Window 999 is gone.
        const auto exists = [](int wid) { return wid != 999; };
        QCOMPARE(describe(WindowCaptureModel::collectWindows(reply, windows, exists)), expected);
    }

    void choosesARealWindow()
    {
        QWidget *alpha = openWindow(QStringLiteral("Capture alpha"));
        QWidget *beta = openWindow(QStringLiteral("Capture beta 窗口"));
        QVERIFY(alpha && beta);
        fake.reset();
        fake.setText("obs_tolvo_list_window",
                     engineList({"[ghost]: Not open anywhere", "[edit]: Capture alpha", "Capture beta 窗口"})
                         .toUtf8()
                         .constData());

        WindowCaptureDialog dialog;
        QCOMPARE(dialog.selectedIndex(), -1);
        QCOMPARE(dialog.selectedWinId(), -1);
        auto *name = dialog.findChild<QLabel *>("current_name_lb");
        QVERIFY(name);
        int result = -1;
        QString firstWarning;
        QTimer::singleShot(0, &dialog, [&] {
            WindowCaptureModel *model = dialog.model();
            if (!QTest::qWaitFor([&] { return model->rowCount() == 2; }, 20000)) {
                dialog.reject();
                return;
            }
            // OK with nothing chosen warns and keeps the picker open.
            QTimer::singleShot(0, [&] { firstWarning = takeWarning(); });
            dialog.findChild<QPushButton *>("ok_btn")->click();

            int row = -1;
            for (int i = 0; i < model->rowCount(); ++i)
                if (model->get(i, "title").toString() == QStringLiteral("Capture beta 窗口"))
                    row = i;
            if (row < 0) {
                dialog.reject();
                return;
            }
            dialog.listView()->selectionModel()->select(model->index(row), QItemSelectionModel::ClearAndSelect);
            dialog.findChild<QPushButton *>("ok_btn")->click();
        });
        dialog.showCenter(nullptr);
        result = dialog.exec();

        QCOMPARE(result, 1);
        QVERIFY2(firstWarning.contains(QStringLiteral("未选择录制的应用窗口程序")), qPrintable(firstWarning));
        QCOMPARE(dialog.selectedWinId(), int(beta->winId()));
        QCOMPARE(dialog.selectedIndex(), 2);
        QCOMPARE(dialog.selectedWindow().value("program").toString(), QString());
        QCOMPARE(name->text(), QStringLiteral("Capture beta 窗口"));

        // The rows carry the grabbed pictures; the window that is not open is
        // not listed.
        WindowCaptureModel *model = dialog.model();
        for (int i = 0; i < model->rowCount(); ++i) {
            const QPixmap thumbnail = model->get(i, "pixmap").value<QPixmap>();
            QVERIFY(!thumbnail.isNull());
            QVERIFY(thumbnail.width() <= WindowCaptureModel::ThumbnailWidth);
            QVERIFY(thumbnail.height() <= WindowCaptureModel::ThumbnailHeight);
            QVERIFY(model->get(i, "title").toString() != QStringLiteral("Not open anywhere"));
        }
        QVERIFY(!fake.calls("obs_tolvo_list_window").isEmpty());
    }

    void hiddenWindowWarnsAndDoubleClickAccepts()
    {
        QWidget *gamma = openWindow(QStringLiteral("Capture gamma"));
        QWidget *delta = openWindow(QStringLiteral("Capture delta"));
        QVERIFY(gamma && delta);
        fake.setText("obs_tolvo_list_window", engineList({"[g]: Capture gamma", "[d]: Capture delta"}).toUtf8().constData());

        WindowCaptureDialog dialog;
        dialog.showCenter(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        WindowCaptureModel *model = dialog.model();
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 2, 20000);
        const auto rowOf = [&](const QString &title) {
            for (int i = 0; i < model->rowCount(); ++i)
                if (model->get(i, "title").toString() == title)
                    return i;
            return -1;
        };

        // A window hidden after the listing cannot be chosen.
        gamma->hide();
        QTRY_VERIFY(!KOR::isWindowVisible(int(gamma->winId())));
        dialog.listView()->selectionModel()->select(model->index(rowOf("Capture gamma")),
                                                    QItemSelectionModel::ClearAndSelect);
        QString warning;
        QTimer::singleShot(0, [&] { warning = takeWarning(); });
        dialog._onOk();
        QVERIFY2(warning.contains(QStringLiteral("最小化或未打开")), qPrintable(warning));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.selectedWinId(), -1);

        // A double click on a tile chooses it like OK.
        const QModelIndex deltaIndex = model->index(rowOf("Capture delta"));
        const QRect tile = dialog.listView()->visualRect(deltaIndex);
        QVERIFY(tile.isValid());
        QTest::mouseClick(dialog.listView()->viewport(), Qt::LeftButton, {}, tile.center());
        QTest::mouseDClick(dialog.listView()->viewport(), Qt::LeftButton, {}, tile.center());
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(dialog.selectedWinId(), int(delta->winId()));
        QCOMPARE(dialog.selectedIndex(), 1);
    }
};

CAPDECK_TEST_MAIN(TestWindowCaptureDialog)
#include "tst_windowcapturedialog.moc"
