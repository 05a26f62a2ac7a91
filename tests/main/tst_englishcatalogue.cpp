// The English catalogue keeps up with the sources: the build's own lupdate run
// (same project, same options) over a copy of rec_en_US.ts must leave no
// message unfinished and find no message the committed file lacks. A failure
// names every such text with its context, so the fix is to translate exactly
// those (cmake --build build --target update_translations, then fill them in).

#include "testmain.h"
#include "testpaths.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    bool finished = false;
};

// Reads every message of a .ts file; an unreadable file gives an error text.
QList<Message> readCatalogue(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, QString(), false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            const QString text = xml.readElementText();
            message.finished = type.isEmpty() && !text.isEmpty();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 (line %3)").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

QString key(const Message &m)
{
    return m.context + QLatin1Char('\x1f') + m.source;
}

// Runs a program to its end; false with its output in *error otherwise.
bool run(const QString &program, const QStringList &args, QString *error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("%1 failed: %2\n%3")
                     .arg(program, process.errorString(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace

class TestEnglishCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everySourceTextHasItsEnglish();
};

void TestEnglishCatalogue::everySourceTextHasItsEnglish()
{
    const QString committed = QStringLiteral(CAPDECK_TEST_ENGLISH_TS);
    QTemporaryDir dir(CapdeckTest::testDir() + QStringLiteral("/catalogue-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("rec_en_US.ts"));
    QVERIFY(QFile::copy(committed, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    // The build's lupdate project, with the copy as its only catalogue.
    const QString projectCmake = dir.filePath(QStringLiteral("project.cmake"));
    const QString projectJson = dir.filePath(QStringLiteral("project.json"));
    {
        QFile wrapper(projectCmake);
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        wrapper.write(QStringLiteral("include(\"%1\")\nset(lupdate_translations \"%2\")\n")
                          .arg(QStringLiteral(CAPDECK_TEST_LUPDATE_PROJECT), copy)
                          .toUtf8());
    }
    QString error;
    QVERIFY2(run(QStringLiteral(CAPDECK_TEST_CMAKE),
                 {QStringLiteral("-DIN_FILE=") + projectCmake, QStringLiteral("-DOUT_FILE=") + projectJson,
                  QStringLiteral("-P"), QStringLiteral(CAPDECK_TEST_LUPDATE_GENERATOR)},
                 &error),
             qPrintable(error));
    const QStringList options = QStringLiteral(CAPDECK_TEST_LUPDATE_OPTIONS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QVERIFY2(run(QStringLiteral(CAPDECK_TEST_LUPDATE), QStringList{QStringLiteral("-project"), projectJson} + options,
                 &error),
             qPrintable(error));

    const QList<Message> before = readCatalogue(committed, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Message> after = readCatalogue(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty result would mean lupdate saw no sources at all.
    QVERIFY2(after.size() > 100, qPrintable(QStringLiteral("lupdate found only %1 texts").arg(after.size())));

    QSet<QString> known;
    for (const Message &m : before)
        known.insert(key(m));
    QStringList problems;
    for (const Message &m : after) {
        if (!known.contains(key(m)))
            problems << QStringLiteral("new text, not in rec_en_US.ts: [%1] %2").arg(m.context, quoted(m.source));
        else if (!m.finished)
            problems << QStringLiteral("no finished English translation: [%1] %2").arg(m.context, quoted(m.source));
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 source text(s) without English (run the update_translations target, "
                                        "then translate them in translations/rec_en_US.ts):\n  %2")
                             .arg(problems.size())
                             .arg(problems.join(QStringLiteral("\n  ")))));
}

CAPDECK_TEST_MAIN_CORE(TestEnglishCatalogue)
#include "tst_englishcatalogue.moc"
