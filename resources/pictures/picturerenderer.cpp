// Renders the program's pictures from one table (pictures.table beside this
// file) with the glyphs of the Material Design icon font, at 1x and 2x, into
// the bundle's resources folder. Runs at build time; see the table's head for
// its format.
//
//   capdeck_picture_renderer <table> <icon font .ttf> <codepoints .scss> <out dir> <stamp>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

// The 2x pictures carry Qt's "@2x" suffix so that high-DPI screens find them
// beside the 1x file.
constexpr int kScales[] = {1, 2};

struct Layer
{
    QString glyph;  // icon name in the font, or "disc" / "ring" / "round"
    double scale = 1.0;
    double dx = 0, dy = 0;  // offset as a fraction of the box, from its centre
};

struct Picture
{
    QString pathTemplate;  // relative to the out dir, "{s}" is the state suffix
    QSize size;
    QList<Layer> layers;
    // State suffix -> one colour per layer (the last one repeats).
    QList<QPair<QString, QList<QColor>>> states;
};

void fail(const QString &message)
{
    std::fprintf(stderr, "capdeck_picture_renderer: %s\n", qPrintable(message));
    std::exit(1);
}

QHash<QString, uint> readCodepoints(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    QHash<QString, uint> codes;
    static const QRegularExpression entry(QStringLiteral("\"([a-z0-9_]+)\":\\s*([0-9a-f]+)"));
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        codes.insert(m.captured(1), m.captured(2).toUInt(nullptr, 16));
    }
    if (codes.isEmpty())
        fail(QStringLiteral("no codepoints in %1").arg(path));
    return codes;
}

// A layer: name[*scale][@dx,dy], e.g. "fiber_manual_record*0.4@0.25,0.25".
Layer parseLayer(const QString &text, int line)
{
    static const QRegularExpression form(
        QStringLiteral("^([a-z0-9_]+)(?:\\*([0-9.]+))?(?:@(-?[0-9.]+),(-?[0-9.]+))?$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        fail(QStringLiteral("line %1: bad layer \"%2\"").arg(line).arg(text));
    Layer layer;
    layer.glyph = m.captured(1);
    if (!m.captured(2).isEmpty())
        layer.scale = m.captured(2).toDouble();
    if (!m.captured(3).isEmpty()) {
        layer.dx = m.captured(3).toDouble();
        layer.dy = m.captured(4).toDouble();
    }
    return layer;
}

QList<Picture> readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    QList<Picture> pictures;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        ++number;
        // Comments take whole lines: colours start with '#' too.
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        if (fields.size() < 4)
            fail(QStringLiteral("line %1: want path, size, layers and states").arg(number));
        Picture picture;
        picture.pathTemplate = fields[0];
        const QStringList wh = fields[1].split(QLatin1Char('x'));
        picture.size = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        if (picture.size.isEmpty())
            fail(QStringLiteral("line %1: bad size \"%2\"").arg(number).arg(fields[1]));
        for (const QString &layer : fields[2].split(QLatin1Char('+')))
            picture.layers.append(parseLayer(layer, number));
        for (int i = 3; i < fields.size(); ++i) {
            const QString suffix = fields[i].section(QLatin1Char('='), 0, 0);
            QList<QColor> colours;
            for (const QString &c : fields[i].section(QLatin1Char('='), 1).split(QLatin1Char('/'))) {
                const QColor colour = QColor::fromString(c);
                if (!colour.isValid())
                    fail(QStringLiteral("line %1: bad colour \"%2\"").arg(number).arg(c));
                colours.append(colour);
            }
            picture.states.append({suffix == QLatin1String("-") ? QString() : suffix, colours});
        }
        if (!picture.pathTemplate.contains(QLatin1String("{s}")) && picture.states.size() != 1)
            fail(QStringLiteral("line %1: several states need \"{s}\" in the path").arg(number));
        pictures.append(picture);
    }
    return pictures;
}

class Renderer
{
public:
    Renderer(const QString &family, QHash<QString, uint> codes)
        : family(family)
        , codes(std::move(codes))
    {
    }

    QImage render(const Picture &picture, const QList<QColor> &colours, int scale) const
    {
        QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(QPointF(0, 0), QSizeF(image.size()));
        for (int i = 0; i < picture.layers.size(); ++i)
            paintLayer(painter, box, picture.layers[i], colours[qMin(i, colours.size() - 1)]);
        return image;
    }

private:
    void paintLayer(QPainter &painter, const QRectF &box, const Layer &layer, const QColor &colour) const
    {
        const double side = qMin(box.width(), box.height()) * layer.scale;
        const QPointF centre = box.center() + QPointF(layer.dx * box.width(), layer.dy * box.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        if (layer.glyph == QLatin1String("disc")) {
            painter.drawEllipse(centre, side / 2, side / 2);
            return;
        }
        if (layer.glyph == QLatin1String("round")) {
            // A rounded rectangle filling the box at this scale.
            const QSizeF s = box.size() * layer.scale;
            painter.drawRoundedRect(QRectF(centre - QPointF(s.width() / 2, s.height() / 2), s), side * 0.22,
                                    side * 0.22);
            return;
        }
        const auto code = codes.constFind(layer.glyph);
        if (code == codes.constEnd())
            fail(QStringLiteral("no icon \"%1\" in the font").arg(layer.glyph));
        QFont font(family);
        font.setPixelSize(256);
        QPainterPath path;
        path.addText(0, 0, font, QString(QChar(char16_t(*code))));
        const QRectF bounds = path.boundingRect();
        if (bounds.isEmpty())
            fail(QStringLiteral("icon \"%1\" draws nothing").arg(layer.glyph));
        // The glyph's own outline, fitted into the square of this layer:
        // pictures that are not square (arrows, switches) get the whole box.
        const QSizeF target = layer.glyph.startsWith(QLatin1String("toggle_"))
                                  || box.width() != box.height()
                                  ? box.size() * layer.scale
                                  : QSizeF(side, side);
        const double fit = qMin(target.width() / bounds.width(), target.height() / bounds.height());
        painter.save();
        painter.translate(centre);
        painter.scale(fit, fit);
        painter.translate(-bounds.center());
        painter.drawPath(path);
        painter.restore();
    }

    QString family;
    QHash<QString, uint> codes;
};

QString withScale(const QString &path, int scale)
{
    if (scale == 1)
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts render without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        fail(QStringLiteral("usage: capdeck_picture_renderer TABLE FONT CODEPOINTS OUTDIR STAMP"));
    const int fontId = QFontDatabase::addApplicationFont(args[2]);
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (families.isEmpty())
        fail(QStringLiteral("cannot load the icon font %1").arg(args[2]));
    const Renderer renderer(families.first(), readCodepoints(args[3]));
    const QDir out(args[4]);
    QStringList written;
    for (const Picture &picture : readTable(args[1])) {
        for (const auto &state : picture.states) {
            const QString path = QString(picture.pathTemplate).replace(QLatin1String("{s}"), state.first);
            for (int scale : kScales) {
                const QString file = out.filePath(withScale(path, scale));
                QDir().mkpath(QFileInfo(file).path());
                if (!renderer.render(picture, state.second, scale).save(file))
                    fail(QStringLiteral("cannot write %1").arg(file));
                written.append(withScale(path, scale));
            }
        }
    }
    // Pictures of lines since taken out of the table go too, so that a stale
    // file never stands in for a missing one.
    QFile stamp(args[5]);
    if (stamp.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList before = QString::fromUtf8(stamp.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &old : before)
            if (!written.contains(old))
                QFile::remove(out.filePath(old));
        stamp.close();
    }
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        fail(QStringLiteral("cannot write %1").arg(args[5]));
    stamp.write(written.join(QLatin1Char('\n')).toUtf8() + '\n');
    return 0;
}
