// Every catalogue of translations/ keeps up with the sources: the build's own
// lupdate run (same project, same options) over copies of all of them must
// find no text a catalogue lacks, leave no text unfinished and drop no entry
// the sources no longer hold, and a finished translation keeps every %N of
// its source. The source language's own catalogue (qt_zh_CN.ts) keeps its
// texts as written, so only new and obsolete entries count there. A failure
// names every such text with its context, so the fix is to translate exactly
// those (cmake --build build --target update_translations, then fill them in).

#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty
};

struct Catalogue
{
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
};

// Reads every message of a .ts file; an unreadable file gives an error text.
Catalogue readCatalogue(const QString &path, QString *error)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
            catalogue.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, QString(), QString(), QString()};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            catalogue.messages.append(message);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 (line %3)").arg(path, xml.errorString()).arg(xml.lineNumber());
    return catalogue;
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

// The %1 to %99 a text fills in, each once.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("%(\\d{1,2})"));
    QSet<QString> found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

QString sourceDir()
{
    return QStringLiteral(CAPDECK_TEST_SOURCE_DIR) + QStringLiteral("/translations");
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> updated;

private slots:
    void initTestCase();
    void keepsUpWithTheSources_data();
    void keepsUpWithTheSources();
};

// One lupdate run over copies of every catalogue, as the update_translations
// target runs it over the committed files.
void TestCatalogues::initTestCase()
{
    const QStringList files = QDir(sourceDir()).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QVERIFY2(files.size() >= 8, qPrintable(files.join(QLatin1Char(' '))));
    updated = std::make_unique<QTemporaryDir>(CapdeckTest::testDir() + QStringLiteral("/catalogues-XXXXXX"));
    QVERIFY(updated->isValid());
    QStringList copies;
    for (const QString &name : files) {
        const QString copy = updated->filePath(name);
        QVERIFY(QFile::copy(QDir(sourceDir()).filePath(name), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies << copy;
    }

    // The build's lupdate project, with the copies as its catalogues.
    const QString projectCmake = updated->filePath(QStringLiteral("project.cmake"));
    const QString projectJson = updated->filePath(QStringLiteral("project.json"));
    {
        QFile wrapper(projectCmake);
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        wrapper.write(QStringLiteral("include(\"%1\")\nset(lupdate_translations \"%2\")\n")
                          .arg(QStringLiteral(CAPDECK_TEST_LUPDATE_PROJECT), copies.join(QLatin1Char(';')))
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
}

void TestCatalogues::keepsUpWithTheSources_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &name : QDir(sourceDir()).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << name;
}

void TestCatalogues::keepsUpWithTheSources()
{
    QFETCH(QString, file);
    QString error;
    const Catalogue before = readCatalogue(QDir(sourceDir()).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const Catalogue after = readCatalogue(updated->filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty result would mean lupdate saw no sources at all.
    QVERIFY2(after.messages.size() > 100,
             qPrintable(QStringLiteral("lupdate found only %1 texts").arg(after.messages.size())));
    QVERIFY(!before.language.isEmpty());
    const bool sourceLanguage = before.language == before.sourceLanguage;

    QHash<QString, Message> committed;
    for (const Message &m : before.messages)
        committed.insert(key(m), m);
    QSet<QString> current;
    QStringList problems;
    for (const Message &m : after.messages) {
        current.insert(key(m));
        const auto was = committed.constFind(key(m));
        if (was == committed.cend()) {
            problems << QStringLiteral("new text, not in %1: [%2] %3").arg(file, m.context, quoted(m.source));
            continue;
        }
        if (sourceLanguage)
            continue;
        if (!was->type.isEmpty() || was->translation.isEmpty()) {
            problems << QStringLiteral("no finished translation: [%1] %2").arg(m.context, quoted(m.source));
        } else if (placeholders(was->translation) != placeholders(m.source)) {
            problems << QStringLiteral("the translation does not fill in what its source does: [%1] %2 -> %3")
                            .arg(m.context, quoted(m.source), quoted(was->translation));
        }
    }
    for (const Message &m : before.messages) {
        if (!current.contains(key(m)) || m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished"))
            problems << QStringLiteral("obsolete entry, no source text holds it: [%1] %2").arg(m.context, quoted(m.source));
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1: %2 text(s) out of step (run the update_translations target, then "
                                        "translate what it leaves unfinished in translations/%1):\n  %3")
                             .arg(file)
                             .arg(problems.size())
                             .arg(problems.join(QStringLiteral("\n  ")))));
}

CAPDECK_TEST_MAIN_CORE(TestCatalogues)
#include "tst_catalogues.moc"
