// The meter position formula: 100 at 0 dB, 0 at -60 dB, truncated; the reset
// level (minus infinity) stays far below the -60 floor without overflowing.
#include "testmain.h"

#include "volcontrol.h"

class VolControlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelToPosition_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<int>("position");
        QTest::newRow("full scale") << 0.0f << 100;
        QTest::newRow("-0.5 dB") << -0.5f << 99;
        QTest::newRow("-6 dB") << -6.0f << 90;
        QTest::newRow("-30 dB") << -30.0f << 50;
        QTest::newRow("-59.9 dB") << -59.9f << 0;
        QTest::newRow("-60 dB") << -60.0f << 0;
        QTest::newRow("-90 dB") << -90.0f << -50;
    }

    void levelToPosition()
    {
        QFETCH(float, level);
        QFETCH(int, position);
        QCOMPARE(VolControl::levelToPosition(level), position);
    }

    void resetLevelStaysBelowTheFloor()
    {
        const int position = VolControl::levelToPosition(VolControl::kResetLevel);
        QVERIFY(position < -60);
        QVERIFY(position > -2000000000); // no wrap-around to a large positive number
        QVERIFY(std::max(float(position), VolControl::kMinimumLevel) == VolControl::kMinimumLevel);
    }
};

CAPDECK_TEST_MAIN_CORE(VolControlTest)
#include "tst_volcontrol.moc"
