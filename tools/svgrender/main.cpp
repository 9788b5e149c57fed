// Renders one SVG picture into a PNG (or ICO, or PPM) file at build time.
//
//   svgrender [--size WxH] [--format png|ico|ppm] <source.svg> <target>
//   svgrender --size WxH --copy-of <picture> [--decoded] <target>
//
// Without --size the picture keeps the size the SVG declares. The format is
// never taken from the target's suffix, so a target without one still gets
// PNG data. PPM is for large opaque pictures that must appear fast: it holds
// the same pixels uncompressed, which decode in a fraction of the time.
//
// --copy-of writes a smaller copy of a picture, with the picture's origin line
// near its start (the game looks there before it takes the copy in the
// picture's place): an opaque picture as PPM, with the line as a comment, one
// with transparency as PNG, with the line as a text chunk. The copy is the
// picture filtered down, not the drawing rendered again, so that a window
// looks the same whichever of the two it reads: as the software renderer
// draws the picture scaled, or with --decoded as the image reader decodes it
// at that size (for a picture that the window reads at the size it draws).

#include "pictureorigin.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "svgrender: %s\n", qPrintable(message));
    return 1;
}

bool parseSize(const QString &text, QSize *size)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return false;
    bool widthOk = false;
    bool heightOk = false;
    *size = QSize(parts.at(0).toInt(&widthOk), parts.at(1).toInt(&heightOk));
    return widthOk && heightOk && !size->isEmpty();
}

// Writes `picture` filtered down to `size` as a copy that names its origin.
int writeCopy(const QString &picture, QSize size, bool decoded, const QString &target)
{
    const QByteArray origin = pictureOrigin(picture);
    QImageReader reader(picture);
    if (decoded)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (origin.isEmpty() || image.isNull())
        return fail(QStringLiteral("%1 is missing or not a picture").arg(picture));
    if (image.hasAlphaChannel()) {
        if (!decoded)
            return fail(QStringLiteral("a copy of %1, which has transparency, must be --decoded").arg(picture));
        image.setText(QStringLiteral("origin"), QString::fromLatin1(origin));
        if (!image.save(target, "png"))
            return fail(QStringLiteral("could not write %1").arg(target));
        return 0;
    }
    if (!decoded) {
        // Filtered down as the window's software renderer draws a scaled picture.
        QImage copy(size, QImage::Format_RGB32);
        QPainter painter(&copy);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), image.convertToFormat(QImage::Format_RGB32));
        painter.end();
        image = copy;
    }
    image = image.convertToFormat(QImage::Format_RGB32);

    QByteArray data = "P6\n# made from " + origin + '\n' + QByteArray::number(image.width()) + ' '
            + QByteArray::number(image.height()) + "\n255\n";
    data.reserve(data.size() + qsizetype(image.width()) * image.height() * 3);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            data.append(char(qRed(line[x])));
            data.append(char(qGreen(line[x])));
            data.append(char(qBlue(line[x])));
        }
    }
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
        return fail(QStringLiteral("could not write %1").arg(target));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders an SVG picture into a PNG, ICO or PPM file."));
    parser.addHelpOption();
    const QCommandLineOption sizeOption(QStringLiteral("size"),
                                        QStringLiteral("Size of the picture in pixels (default: the SVG's own)."),
                                        QStringLiteral("WxH"));
    const QCommandLineOption formatOption(QStringLiteral("format"), QStringLiteral("png (default), ico or ppm."),
                                          QStringLiteral("format"), QStringLiteral("png"));
    const QCommandLineOption copyOption(QStringLiteral("copy-of"),
                                        QStringLiteral("Writes a smaller PPM copy of this picture instead."),
                                        QStringLiteral("picture"));
    parser.addOption(sizeOption);
    parser.addOption(formatOption);
    const QCommandLineOption decodedOption(QStringLiteral("decoded"),
                                           QStringLiteral("The copy is the picture as decoded at that size."));
    parser.addOption(copyOption);
    parser.addOption(decodedOption);
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("The SVG file."));
    parser.addPositionalArgument(QStringLiteral("target"), QStringLiteral("The picture to write."));
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (parser.isSet(copyOption)) {
        QSize size;
        if (files.size() != 1 || !parseSize(parser.value(sizeOption), &size))
            parser.showHelp(1);
        return writeCopy(parser.value(copyOption), size, parser.isSet(decodedOption), files.at(0));
    }
    if (files.size() != 2)
        parser.showHelp(1);
    const QString source = files.at(0);
    const QString target = files.at(1);
    const QByteArray format = parser.value(formatOption).toLatin1().toLower();
    if (format != "png" && format != "ico" && format != "ppm")
        return fail(QStringLiteral("unknown format %1").arg(QString::fromLatin1(format)));

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is missing or not a valid SVG file").arg(source));

    QSize size = renderer.defaultSize();
    if (parser.isSet(sizeOption) && !parseSize(parser.value(sizeOption), &size))
        return fail(QStringLiteral("bad size %1, expected WxH").arg(parser.value(sizeOption)));
    if (size.isEmpty())
        return fail(QStringLiteral("%1 declares no size").arg(source));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();

    if (format == "ppm") {
        // PPM has no transparency: only an opaque picture keeps its pixels.
        if (image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied) != image)
            return fail(QStringLiteral("%1 is not opaque and cannot be written as PPM").arg(source));
        image = image.convertToFormat(QImage::Format_RGB32);
    }

    if (!image.save(target, format.constData()))
        return fail(QStringLiteral("could not write %1").arg(target));
    return 0;
}
