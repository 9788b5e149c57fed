/*
 * Tests PictureProvider on a temporary folder holding a 40x25 picture and two prepared copies of
 * it, 16x10 and 24x15. Each copy carries the picture's origin mark. A request id is a picture name
 * with an optional "/WxH". The provider must serve the smallest copy that covers that size, or the
 * picture itself when no copy does. A size read ahead with prefetch must not change which image is
 * served. Once the picture is replaced, its copies must no longer be served.
 */
#include "pictureorigin.h"
#include "pictureprovider.h"
#include "picturesizes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The pictures the window reads through image://pictures/: the prepared size
// that covers the window, whether or not it was read ahead, and never a
// picture read ahead for another size.
class tst_PictureProvider : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one gets a new folder with the same three files.
    void init();
    void servesTheCoveringSize_data();
    void servesTheCoveringSize();
    void aReplacedPictureIsServedItself();
    void aMissingPictureIsNull();

private:
    QString picture() const { return m_folder->filePath(QStringLiteral("MainBackground")); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

namespace {

// A PPM picture of one colour, with a comment line (the mark of a copy).
QByteArray ppm(QSize size, QRgb colour, const QByteArray &comment = {})
{
    // A binary PPM: the P6 header, an optional comment line, the width and height, a maximum of
    // 255, then three RGB bytes per pixel.
    QByteArray data = "P6\n";
    if (!comment.isEmpty())
        data += "# made from " + comment + '\n';
    data += QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) + "\n255\n";
    const char pixel[] = {char(qRed(colour)), char(qGreen(colour)), char(qBlue(colour))};
    for (int i = 0; i < size.width() * size.height(); ++i)
        data.append(pixel, 3);
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Succeeds only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

void tst_PictureProvider::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(writeFile(picture(), ppm(QSize(40, 25), qRgb(200, 0, 0))));
    // The mark is taken from the picture as it was written. Each copy stores it in its comment
    // line.
    const QByteArray origin = pictureOrigin(picture());
    QVERIFY(!origin.isEmpty());
    // The copies are green and blue, unlike the red picture, so the image comparisons tell all
    // three apart.
    QVERIFY(writeFile(PictureSizes::copyPath(picture(), QSize(16, 10)), ppm(QSize(16, 10), qRgb(0, 200, 0), origin)));
    QVERIFY(writeFile(PictureSizes::copyPath(picture(), QSize(24, 15)), ppm(QSize(24, 15), qRgb(0, 0, 200), origin)));
}

void tst_PictureProvider::servesTheCoveringSize_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("readAhead");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("smallest copy, read ahead") << "MainBackground/16x10" << QSize(16, 10) << QSize(16, 10);
    QTest::newRow("smallest copy, not read ahead") << "MainBackground/12x8" << QSize() << QSize(16, 10);
    // A 20x12 window is wider than 16x10, so 24x15 is served even though 16x10 was read ahead.
    QTest::newRow("read ahead for a smaller window") << "MainBackground/20x12" << QSize(16, 10) << QSize(24, 15);
    QTest::newRow("read ahead for a larger window") << "MainBackground/16x10" << QSize(30, 20) << QSize(16, 10);
    // No copy covers 1920x1080, so the 40x25 picture itself is served.
    QTest::newRow("larger than every copy") << "MainBackground/1920x1080" << QSize(1920, 1080) << QSize(40, 25);
    QTest::newRow("no size: the picture itself") << "MainBackground" << QSize() << QSize(40, 25);
}

void tst_PictureProvider::servesTheCoveringSize()
{
    QFETCH(QString, id);
    QFETCH(QSize, readAhead);
    QFETCH(QSize, expected);

    PictureProvider provider(m_folder->path());
    if (readAhead.isValid())
        provider.prefetch(QStringLiteral("MainBackground"), readAhead);
    QSize size;
    // The provider reports the size of the image it served through the size argument.
    const QImage image = provider.requestImage(id, &size, QSize());
    QCOMPARE(size, expected);
    const QString file = expected == QSize(40, 25) ? picture() : PictureSizes::copyPath(picture(), expected);
    QCOMPARE(image, QImage(file));
    // A second request is read again, the same.
    QCOMPARE(provider.requestImage(id, nullptr, QSize()), image);
}

// A host's own background in the picture's place hides the copies of the old one.
void tst_PictureProvider::aReplacedPictureIsServedItself()
{
    // The new 32x20 picture no longer matches the mark in the copies, so a request for 16x10 gets
    // the new picture.
    QVERIFY(writeFile(picture(), ppm(QSize(32, 20), qRgb(9, 9, 9))));
    PictureProvider provider(m_folder->path());
    provider.prefetch(QStringLiteral("MainBackground"), QSize(16, 10));
    QCOMPARE(provider.requestImage(QStringLiteral("MainBackground/16x10"), nullptr, QSize()), QImage(picture()));
}

void tst_PictureProvider::aMissingPictureIsNull()
{
    PictureProvider provider(m_folder->path());
    provider.prefetch(QStringLiteral("Missing"), QSize(16, 10));
    // Set beforehand so the test can see that the provider clears it to an empty size.
    QSize size(1, 1);
    QVERIFY(provider.requestImage(QStringLiteral("Missing/16x10"), &size, QSize()).isNull());
    QVERIFY(size.isEmpty());
}

QTEST_MAIN(tst_PictureProvider)

#include "tst_pictureprovider.moc"
