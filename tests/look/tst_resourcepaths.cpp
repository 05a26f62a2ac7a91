// Every picture, sound and style sheet the sources and the application style
// sheet name must lie in the bundle: plain paths ("resources/..."), bare
// picture names that code puts behind a folder, and the templates whose
// "#name#" a toolbar fills in (each name the source file gives, in every state
// the templates name).

#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

struct Named
{
    QString path;  // relative to Contents, placeholders kept
    QString file;  // source file relative to the tree
};

// A placeholder: the "#name#" kind or Qt's "%1".
const QRegularExpression kPlaceholder(QStringLiteral("#[A-Za-z]+#|%[0-9]"));
const QRegularExpression kResource(QStringLiteral("(?:\\./)?(resources/[A-Za-z0-9_./#%@-]+\\.(?:png|gif|wav|css))"));
const QRegularExpression kBareName(QStringLiteral("^[A-Za-z0-9_/-]+\\.png$"));
const QRegularExpression kIdentifier(QStringLiteral("^[A-Za-z0-9_]+$"));

// The string literals of C++ code, the attribute and text values of a Designer
// form, the whole of a style sheet.
QStringList texts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString all = QString::fromUtf8(file.readAll());
    if (path.endsWith(QLatin1String(".css")))
        return {all};
    if (path.endsWith(QLatin1String(".ui")))
        return {all.replace(QLatin1String("&quot;"), QLatin1String("\""))};
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList out;
    for (auto it = literal.globalMatch(all); it.hasNext();)
        out.append(it.next().captured(1));
    return out;
}

QStringList sourceFiles()
{
    QStringList files;
    const QDir root(CapdeckTest::sourceDir());
    QDirIterator it(root.filePath(QStringLiteral("app")), {QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                                          QStringLiteral("*.ui")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.append(root.filePath(QStringLiteral("resources/vovizodi/blue/pindo_black_style.css")));
    files.sort();
    return files;
}

QStringList bundleFiles()
{
    QStringList files;
    const QDir contents(CapdeckTest::bundleDir());
    QDirIterator it(contents.filePath(QStringLiteral("resources")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(contents.relativeFilePath(it.next()));
    return files;
}

QRegularExpression patternOf(const QString &path)
{
    QString re;
    int last = 0;
    for (auto it = kPlaceholder.globalMatch(path); it.hasNext();) {
        const auto m = it.next();
        re += QRegularExpression::escape(path.mid(last, m.capturedStart() - last));
        re += QStringLiteral("([A-Za-z0-9_./-]*)");
        last = m.capturedEnd();
    }
    re += QRegularExpression::escape(path.mid(last));
    return QRegularExpression(QRegularExpression::anchoredPattern(re));
}

} // namespace

class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedResourcesExist();
    void templateFamiliesAreComplete();
    void everyTemplateMatches();

private:
    void addBareName(QString text, const QString &file);

    QStringList bundle;
    QSet<QString> bundleSet;
    QList<Named> plain;
    QList<Named> templates;
    QList<Named> bare;
    QHash<QString, QStringList> identifiers;  // source file -> its identifier-like literals
};

void TestResourcePaths::initTestCase()
{
    bundle = bundleFiles();
    bundleSet = QSet<QString>(bundle.cbegin(), bundle.cend());
    QVERIFY2(bundleSet.contains(QStringLiteral("resources/vovizodi/blue/pindo_black_style.css")),
             "the bundle has no application style sheet: build first");
    const QDir root(CapdeckTest::sourceDir());
    for (const QString &path : sourceFiles()) {
        const QString rel = root.relativeFilePath(path);
        for (const QString &text : texts(path)) {
            if (kIdentifier.match(text).hasMatch())
                identifiers[rel].append(text);
            bool rooted = false;
            for (auto it = kResource.globalMatch(text); it.hasNext();) {
                const QString named = it.next().captured(1);
                rooted = true;
                (named.contains(kPlaceholder) ? templates : plain).append({named, rel});
            }
            if (!rooted)
                addBareName(text, rel);
        }
    }
    QVERIFY2(plain.size() > 50, "too few resource paths found: the scan is broken");
    QVERIFY2(templates.size() > 10, "too few templates found: the scan is broken");
}

// "record_voice.png", "icon/record_volume.png", "%1switch_checked.png",
// "%1/component/music_thumb.png": the part after the code's prefix.
void TestResourcePaths::addBareName(QString text, const QString &file)
{
    if (!text.endsWith(QLatin1String(".png")))
        return;
    int end = 0;
    for (auto it = kPlaceholder.globalMatch(text); it.hasNext();)
        end = it.next().capturedEnd();
    text = text.mid(end);
    while (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1String("./")))
        text = text.mid(text.indexOf(QLatin1Char('/')) + 1);
    // A suffix alone ("_hover.png") is completed by code and checked with its
    // whole name elsewhere.
    if (text.startsWith(QLatin1Char('_')) || !kBareName.match(text).hasMatch())
        return;
    bare.append({text, file});
}

void TestResourcePaths::namedResourcesExist()
{
    QStringList missing;
    for (const Named &n : std::as_const(plain)) {
        if (!bundleSet.contains(n.path))
            missing.append(QStringLiteral("%1 (%2)").arg(n.path, n.file));
    }
    // A bare name has its folder put in front by code: it must end some path
    // of the bundle.
    for (const Named &n : std::as_const(bare)) {
        const QString tail = QLatin1Char('/') + n.path;
        const bool found = std::any_of(bundle.cbegin(), bundle.cend(), [&](const QString &b) { return b.endsWith(tail); });
        if (!found)
            missing.append(QStringLiteral("%1 (%2)").arg(n.path, n.file));
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing from the bundle:\n  ") + missing.join(QStringLiteral("\n  "))));
}

// Within one source file, the templates of one folder with the same
// placeholder form a family (the states of one button kind). A literal of that
// file that fills most of them is one of the names the code fills in, and
// must fill all of them; one that fills fewer is a word that happens to match
// (a list type named like a picture).
void TestResourcePaths::templateFamiliesAreComplete()
{
    QMap<QString, QList<Named>> families;
    for (const Named &n : std::as_const(templates)) {
        const auto placeholder = kPlaceholder.match(n.path);
        if (placeholder.captured().startsWith(QLatin1Char('#')))
            families[n.file + QLatin1Char('|') + n.path.section(QLatin1Char('/'), 0, -2) + QLatin1Char('|')
                     + placeholder.captured()]
                .append(n);
    }
    QVERIFY(!families.isEmpty());
    QStringList missing;
    for (auto family = families.cbegin(); family != families.cend(); ++family) {
        const QString file = family.value().first().file;
        QSet<QString> names;
        for (const QString &name : identifiers.value(file)) {
            int filled = 0;
            for (const Named &n : family.value())
                filled += bundleSet.contains(QString(n.path).replace(kPlaceholder, name)) ? 1 : 0;
            if (2 * filled > family.value().size())
                names.insert(name);
        }
        for (const QString &name : std::as_const(names)) {
            for (const Named &n : family.value()) {
                const QString filled = QString(n.path).replace(kPlaceholder, name);
                if (!bundleSet.contains(filled))
                    missing.append(QStringLiteral("%1 (%2, from %3)").arg(filled, file, n.path));
            }
        }
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing from the bundle:\n  ") + missing.join(QStringLiteral("\n  "))));
}

void TestResourcePaths::everyTemplateMatches()
{
    QStringList unmatched;
    for (const Named &n : std::as_const(templates)) {
        const QRegularExpression re = patternOf(n.path);
        const bool found = std::any_of(bundle.cbegin(), bundle.cend(),
                                       [&](const QString &b) { return re.match(b).hasMatch(); });
        if (!found)
            unmatched.append(QStringLiteral("%1 (%2)").arg(n.path, n.file));
    }
    unmatched.removeDuplicates();
    QVERIFY2(unmatched.isEmpty(),
             qPrintable(QStringLiteral("no picture of the bundle fits:\n  ") + unmatched.join(QStringLiteral("\n  "))));
}

CAPDECK_TEST_MAIN_CORE(TestResourcePaths)
#include "tst_resourcepaths.moc"
