#include "services/environmentseam.h"

#include "logcapture.h"
#include "testmain.h"

#include <memory>

namespace {
const char kVariable[] = "CAPDECK_TEST_SEAM_VALUE";
const char kBuilt[] = "0123456789abcdef";
} // namespace

class TstEnvironmentSeam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { log.reset(new CapdeckTest::LogCapture); }
    void cleanup()
    {
        qunsetenv(kVariable);
        log->clear();
    }

    void interval_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("expected");
        QTest::newRow("unset") << QByteArray() << 1 << 500;
        QTest::newRow("set") << QByteArray("40") << 1 << 40;
        QTest::newRow("zero below one") << QByteArray("0") << 1 << 500;
        QTest::newRow("zero allowed") << QByteArray("0") << 0 << 0;
        QTest::newRow("negative") << QByteArray("-5") << 0 << 500;
        QTest::newRow("not a number") << QByteArray("soon") << 1 << 500;
        QTest::newRow("trailing text") << QByteArray("40ms") << 1 << 500;
    }
    void interval()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, minimum);
        QFETCH(int, expected);
        if (!value.isNull())
            qputenv(kVariable, value);
        QCOMPARE(EnvironmentSeam::interval(kVariable, 500, minimum), expected);
    }

    void key_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << QByteArray() << kBuilt;
        QTest::newRow("empty") << QByteArray("") << kBuilt;
        QTest::newRow("well formed") << QByteArray("fedcba9876543210") << "fedcba9876543210";
        QTest::newRow("too short") << QByteArray("fedcba987654321") << kBuilt;
        QTest::newRow("too long") << QByteArray("fedcba98765432100") << kBuilt;
        QTest::newRow("upper case") << QByteArray("FEDCBA9876543210") << kBuilt;
        QTest::newRow("not hexadecimal") << QByteArray("fedcba987654321g") << kBuilt;
        QTest::newRow("trailing newline") << QByteArray("fedcba987654321\n") << kBuilt;
    }
    void key()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        if (!value.isNull())
            qputenv(kVariable, value);
        QCOMPARE(EnvironmentSeam::key(kVariable, kBuilt, 16, "Caller::method", EnvironmentSeam::Warning::EveryTime),
                 expected);
        const int warnings = log->count(QStringLiteral("Caller::method skip: CAPDECK_TEST_SEAM_VALUE is not 16 "
                                                       "lower-case hexadecimal digits; using the build's key"));
        QCOMPARE(warnings, value.isEmpty() || expected != kBuilt ? 0 : 1);
        // The log names the variable, never its value.
        if (!value.isEmpty())
            QCOMPARE(log->count(QString::fromLatin1(value.trimmed())), 0);
    }

    void warningRules_data()
    {
        QTest::addColumn<bool>("once");
        QTest::addColumn<int>("expected");
        QTest::newRow("once per variable") << true << 1;
        QTest::newRow("every time") << false << 3;
    }
    void warningRules()
    {
        QFETCH(bool, once);
        QFETCH(int, expected);
        // A variable of its own per row: the once rule remembers variables.
        const QByteArray variable = once ? "CAPDECK_TEST_SEAM_ONCE" : "CAPDECK_TEST_SEAM_EVERY";
        qputenv(variable.constData(), "xyz");
        const auto rule = once ? EnvironmentSeam::Warning::OncePerVariable : EnvironmentSeam::Warning::EveryTime;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(EnvironmentSeam::key(variable.constData(), kBuilt, 16, "Caller::method", rule), kBuilt);
        qunsetenv(variable.constData());
        QCOMPARE(log->count(QStringLiteral("Caller::method skip: %1").arg(QLatin1String(variable))), expected);
    }

private:
    std::unique_ptr<CapdeckTest::LogCapture> log;
};

CAPDECK_TEST_MAIN_CORE(TstEnvironmentSeam)
#include "tst_environmentseam.moc"
