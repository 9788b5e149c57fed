// Renders one SVG picture into a PNG (or ICO, or PPM) file at build time.
//
//   svgrender [--size WxH] [--format png|ico|ppm] <source.svg> <target>
//
// Without --size the picture keeps the size the SVG declares. The format is
// never taken from the target's suffix, so a target without one still gets
// PNG data. PPM is for large opaque pictures that must appear fast: it holds
// the same pixels uncompressed, which decode in a fraction of the time.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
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
    parser.addOption(sizeOption);
    parser.addOption(formatOption);
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("The SVG file."));
    parser.addPositionalArgument(QStringLiteral("target"), QStringLiteral("The picture to write."));
    parser.process(app);

    const QStringList files = parser.positionalArguments();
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
