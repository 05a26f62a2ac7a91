// The hotkey key-code codec: macOS virtual key codes to key texts and back.

#include "testmain.h"

#include "core/keycodepropertycodec.h"

class TestKeyCodePropertyCodec : public QObject
{
    Q_OBJECT

private slots:
    void textByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("F1") << 122 << "F1";
        QTest::newRow("F15") << 113 << "F15";
        QTest::newRow("A is zero") << 0 << "A";
        QTest::newRow("Z") << 6 << "Z";
        QTest::newRow("digit 0") << 29 << "0";
        QTest::newRow("digit 9") << 25 << "9";
        QTest::newRow("return") << 36 << "ENTER";
        QTest::newRow("delete") << 51 << "DELETE";
        QTest::newRow("command") << 55 << QString::fromUtf8("⌘");
        QTest::newRow("control") << 59 << QString::fromUtf8("⌃");
        QTest::newRow("placeholder backspace") << -2 << "BACKSPACE";
        QTest::newRow("placeholder minus") << -4 << "-";
        QTest::newRow("keypad 0") << 82 << "NumPad 0";
        QTest::newRow("keypad 9 skips 90") << 92 << "NumPad 9";
        QTest::newRow("keypad minus") << 78 << "-";
        QTest::newRow("keypad point") << 65 << ".";
        QTest::newRow("no keypad 90") << 90 << QString();
        QTest::newRow("unknown") << 200 << QString();
        QTest::newRow("unknown negative") << -1 << QString();
    }

    void textByCode()
    {
        QFETCH(int, code);
        QTEST(KeyCodePropertyCodec::Get()->getTextByKeyCode(code), "text");
    }

    void codeByText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("main minus wins over keypad") << "-" << -4;
        QTest::newRow("keypad 5") << "NumPad 5" << 87;
        QTest::newRow("keypad slash") << "/" << 75;
        QTest::newRow("F15") << "F15" << 113;
        QTest::newRow("option") << QString::fromUtf8("⌥") << 58;
        QTest::newRow("A") << "A" << 0;
        QTest::newRow("case counts") << "a" << 0;
        QTest::newRow("unknown") << "HYPER" << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void codeByText()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        if (code != 0 || text == QLatin1String("A"))
            QTest::ignoreMessage(QtDebugMsg,
                                 qPrintable(QStringLiteral("KeyCodePropertyCodec::getTextByKeyCode %1 %2").arg(text).arg(code)));
        QCOMPARE(KeyCodePropertyCodec::Get()->getKeyCodeFromTxt(text), code);
    }

    void storedCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("stored");
        QTest::newRow("placeholder") << -2 << -2;
        QTest::newRow("letter") << 11 << 11;
        QTest::newRow("keypad") << 92 << 92;
        QTest::newRow("unknown") << 200 << -1;
        QTest::newRow("gap in keypad") << 90 << -1;
    }

    void storedCode()
    {
        QFETCH(int, code);
        QTEST(KeyCodePropertyCodec::Get()->getWin32KeyFromKey(code), "stored");
    }

    // Every known code maps to a text that maps back to it, except the keypad
    // minus, whose text the main table claims first. 73 main keys and 29
    // keypad keys share the 15 function keys: 87 codes in all.
    void everyKnownCodeRoundTrips()
    {
        const KeyCodePropertyCodec *codec = KeyCodePropertyCodec::Get();
        int known = 0;
        for (int code = -16; code < 300; ++code) {
            const QString text = codec->getTextByKeyCode(code);
            if (text.isEmpty()) {
                QCOMPARE(codec->getWin32KeyFromKey(code), -1);
                continue;
            }
            ++known;
            QCOMPARE(codec->getWin32KeyFromKey(code), code);
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^KeyCodePropertyCodec::getTextByKeyCode "));
            const int back = codec->getKeyCodeFromTxt(text);
            QCOMPARE(back, code == 78 ? -4 : code);
        }
        QCOMPARE(known, 87);
    }
};

CAPDECK_TEST_MAIN_CORE(TestKeyCodePropertyCodec)
#include "tst_keycodepropertycodec.moc"
