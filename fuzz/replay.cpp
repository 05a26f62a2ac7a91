// Replays fuzz corpora through the fuzz targets' entries, for the normal
// build: fuzzreplay TARGET PATH... where each PATH is an input file or a
// folder of them. A crash ends the process as it would end the program; an
// input over the time bound fails the run by name.

#include "fuzzentry.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cstdio>

namespace {
// The fuzzers count 1 s for one input as a hang; replay runs on a machine
// busy with other tests, so its bound leaves room for that.
constexpr qint64 kInputLimitMs = 5000;

QMap<QString, FuzzEntry> &entries()
{
    static QMap<QString, FuzzEntry> table;
    return table;
}

QStringList inputFiles(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return {path};
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}
} // namespace

bool registerFuzzEntry(const char *name, FuzzEntry entry)
{
    entries().insert(QString::fromLatin1(name), entry);
    return true;
}

int main(int argc, char **argv)
{
    if (argc < 3 || !entries().contains(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: fuzzreplay TARGET PATH...\ntargets:");
        for (const QString &name : entries().keys())
            std::fprintf(stderr, " %s", qPrintable(name));
        std::fprintf(stderr, "\n");
        return 2;
    }
    const FuzzEntry entry = entries().value(QString::fromLocal8Bit(argv[1]));
    int count = 0;
    int slow = 0;
    for (int i = 2; i < argc; ++i) {
        for (const QString &file : inputFiles(QString::fromLocal8Bit(argv[i]))) {
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
                return 1;
            }
            const QByteArray bytes = input.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(file));
            QElapsedTimer timer;
            timer.start();
            entry(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            if (timer.elapsed() > kInputLimitMs) {
                std::fprintf(stderr, "slow: %s took %lld ms\n", qPrintable(file), qlonglong(timer.elapsed()));
                ++slow;
            }
            ++count;
        }
    }
    std::fprintf(stderr, "%d input(s) replayed\n", count);
    if (count == 0)
        return 1;
    return slow > 0 ? 1 : 0;
}
