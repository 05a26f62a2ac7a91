// Engine hotkeys: bindings from "vk:mod" named settings (stored macOS key
// codes), presses injected through libobs's hotkey injection (no real X
// input), read-and-clear status codes and the shared 1000 ms window.
#include "enginelibrary.h"
#include "testmain.h"
#include "testmedia.h"
#include "testpaths.h"

#include "mackeycodes.h"

#include <obs.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {
// Qt modifier values as the host sends them.
constexpr unsigned kShift = 0x02000000;
constexpr unsigned kAlt = 0x08000000;

obs_key_combination_t combo(int macCode, uint32_t modifiers = 0)
{
    obs_key_combination_t c;
    c.modifiers = modifiers;
    c.key = obs_key_from_virtual_key(int(MacKeyCodes::toKeysym(macCode)));
    return c;
}

void press(obs_key_combination_t c)
{
    obs_hotkey_inject_event(c, true);
}

// Every accepted press blocks all hotkeys for 1000 ms.
void waitOutWindow()
{
    QTest::qWait(1150);
}

int bindingCount(const char *name)
{
    struct Count
    {
        const char *name;
        int n;
    } count{name, 0};
    obs_enum_hotkey_bindings(
        [](void *data, size_t, obs_hotkey_binding_t *binding) {
            auto *c = static_cast<Count *>(data);
            if (strcmp(obs_hotkey_get_name(obs_hotkey_binding_get_hotkey(binding)), c->name) == 0)
                c->n++;
            return true;
        },
        &count);
    return count.n;
}

QString engineConfigFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/tolvoVovizodi.ini");
}

QString hotkeyValue(const QString &name)
{
    QFile file(engineConfigFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    bool inSection = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inSection = line == QLatin1String("[Hotkeys]");
        else if (inSection && line.startsWith(name + QLatin1Char('=')))
            return line.mid(name.size() + 1);
    }
    return QString();
}
} // namespace

class EngineHotkeysTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;

    int status() { return engine.fn<int (*)()>("obs_tolvo_get_hotkey_status")(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(status(), 0); // not started
        QCOMPARE(engine.startup(), 0);
        engine.setString("StartHotkey", "0:0");                                    // A
        engine.setString("CancelHotkey", QByteArray::number(1) + ":" + QByteArray::number(kShift)); // Shift+S
        engine.setString("ScreenshotHotkey", "15:167772160");                      // Shift+Alt+R
    }

    void cleanupTestCase() { engine.shutdown(); }

    void keyTableAgreesWithLibobs()
    {
        QCOMPARE(combo(0).key, OBS_KEY_A);
        QCOMPARE(combo(29).key, OBS_KEY_0);
        QCOMPARE(combo(122).key, OBS_KEY_F1);
        QCOMPARE(combo(49).key, OBS_KEY_SPACE);
        QCOMPARE(MacKeyCodes::fromKeysym(MacKeyCodes::toKeysym(15)), 15);
        QCOMPARE(MacKeyCodes::toKeysym(10), 0UL); // no key of that code
    }

    void settingWritesTheBindingIntoTheConfiguration()
    {
        const QJsonObject saved = QJsonDocument::fromJson(hotkeyValue("OBSBasic.Screenshot").toUtf8()).object();
        const QJsonArray bindings = saved.value("bindings").toArray();
        QCOMPARE(bindings.size(), 1);
        const QJsonObject binding = bindings.at(0).toObject();
        QCOMPARE(binding.value("key").toString(), QStringLiteral("OBS_KEY_R"));
        QVERIFY(binding.value("shift").toBool());
        QVERIFY(binding.value("alt").toBool());
        QVERIFY(!binding.value("control").toBool());
        QCOMPARE(bindingCount("OBSBasic.Screenshot"), 1);
    }

    void pressIsReadOnceAndLaterPressesWithinTheWindowAreIgnored()
    {
        waitOutWindow();
        press(combo(0));
        QCOMPARE(status(), 1);
        QCOMPARE(status(), 0); // read and cleared

        press(combo(1, INTERACT_SHIFT_KEY)); // a different hotkey, at once
        QCOMPARE(status(), 0);
        QVERIFY(CapdeckTest::engineLogs().contains(QStringLiteral("ignore CancelRecordingFromHotkey\uFF1A")));

        waitOutWindow();
        press(combo(1, INTERACT_SHIFT_KEY));
        QCOMPARE(status(), 3);

        waitOutWindow();
        press(combo(15, INTERACT_SHIFT_KEY | INTERACT_ALT_KEY));
        QCOMPARE(status(), 8);
    }

    void modifiersMustMatch()
    {
        waitOutWindow();
        press(combo(1)); // S without Shift
        press(combo(15, INTERACT_SHIFT_KEY));
        QCOMPARE(status(), 0);
    }

    void badValueChangesNothing()
    {
        engine.setString("StartHotkey", "abc");
        QVERIFY(CapdeckTest::engineLogs().contains(QLatin1String("error, SetStartHotkey format is vk:mod")));
        waitOutWindow();
        press(combo(0));
        QCOMPARE(status(), 1);
    }

    void rebindingReplacesTheEarlierBinding()
    {
        engine.setString("StartHotkey", "2:0"); // D
        QCOMPARE(bindingCount("OBSBasic.StartRecording"), 1);
        waitOutWindow();
        press(combo(0));
        QCOMPARE(status(), 0);
        press(combo(2));
        QCOMPARE(status(), 1);
    }

    void bindingsAreLoadedAtTheNextStart()
    {
        engine.shutdown();
        QCOMPARE(status(), 0);
        QCOMPARE(engine.startup(), 0);
        QCOMPARE(bindingCount("OBSBasic.StartRecording"), 1);
        QCOMPARE(bindingCount("OBSBasic.Screenshot"), 1);
        waitOutWindow();
        press(combo(2));
        QCOMPARE(status(), 1);
    }
};

CAPDECK_TEST_MAIN(EngineHotkeysTest)
#include "tst_enginehotkeys.moc"
