// Build tool: scrambles a plain resource file into the bundle with the
// program's own scrambler, so the program reads it back with
// SecurityHelper::decryptFile.
//
//   capdeck_scramble <plain input> <scrambled output>

#include "services/securityhelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: capdeck_scramble <plain input> <scrambled output>\n";
        return 2;
    }
    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly)) {
        err << "capdeck_scramble: cannot read " << args.at(1) << ": " << input.errorString() << "\n";
        return 1;
    }
    const QByteArray plain = input.readAll();
    if (!SecurityHelper::encryptFile(args.at(2), plain)) {
        err << "capdeck_scramble: cannot write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
