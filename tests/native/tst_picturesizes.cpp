#include "pictureorigin.h"
#include "picturesizes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Prepared sizes of a picture beside the executable: the window takes the
// smallest that covers it, and never a copy of a picture that was replaced.
class tst_PictureSizes : public QObject
{
    Q_OBJECT

private slots:
    void picksTheSmallestCover_data();
    void picksTheSmallestCover();
    void copiesOfAnotherPictureAreIgnored_data();
    void copiesOfAnotherPictureAreIgnored();
};

namespace {

// A picture of `bytes` bytes that differ from one picture to the next
// (`seed`) only where asked: at the start, the middle or the end.
QByteArray pictureBytes(qsizetype bytes, char seed, const char *where)
{
    QByteArray data(bytes, 'x');
    const qsizetype at = qstrcmp(where, "start") == 0 ? 0 : qstrcmp(where, "middle") == 0 ? bytes / 2 : bytes - 1;
    data[at] = seed;
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A copy as the build makes it: a PPM header naming the picture it stands in for.
bool writeCopy(const QString &picture, QSize size, const QByteArray &origin)
{
    return writeFile(PictureSizes::copyPath(picture, size),
                     "P6\n# made from " + origin + "\n" + QByteArray::number(size.width()) + ' '
                             + QByteArray::number(size.height()) + "\n255\n" + QByteArray(12, '\0'));
}

} // namespace

void tst_PictureSizes::picksTheSmallestCover_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("expected");

    QTest::newRow("smaller than every copy") << QSize(960, 600) << "sizes/MainBackground-1280x800";
    QTest::newRow("exactly the smallest") << QSize(1280, 800) << "sizes/MainBackground-1280x800";
    QTest::newRow("a pixel too wide") << QSize(1281, 800) << "sizes/MainBackground-1920x1200";
    QTest::newRow("a pixel too high") << QSize(1280, 801) << "sizes/MainBackground-1920x1200";
    QTest::newRow("TV") << QSize(1920, 1080) << "sizes/MainBackground-1920x1200";
    QTest::newRow("wide but low") << QSize(2000, 700) << "MainBackground";
    QTest::newRow("4K TV") << QSize(3840, 2160) << "MainBackground";
}

void tst_PictureSizes::picksTheSmallestCover()
{
    QFETCH(QSize, window);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("MainBackground"));
    QVERIFY(writeFile(picture, pictureBytes(300 * 1024, 'a', "middle")));
    const QByteArray origin = pictureOrigin(picture);
    QVERIFY(!origin.isEmpty());
    // Written largest first: the order on disk must not matter.
    QVERIFY(writeCopy(picture, QSize(1920, 1200), origin));
    QVERIFY(writeCopy(picture, QSize(1280, 800), origin));
    // Not copies of this picture: another picture's, and a name without a size.
    QVERIFY(writeCopy(folder.filePath(QStringLiteral("MainBackground2")), QSize(4000, 4000), origin));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("sizes/MainBackground-widexhigh")), "P6\n" + origin + "\n"));

    PictureSizes sizes;
    QCOMPARE(sizes.sized(picture, window.width(), window.height()), QUrl::fromLocalFile(folder.filePath(expected)));
}

void tst_PictureSizes::copiesOfAnotherPictureAreIgnored_data()
{
    QTest::addColumn<QByteArray>("madeFrom");
    QTest::addColumn<QByteArray>("picture");

    const QByteArray large = pictureBytes(300 * 1024, 'a', "middle");
    // Only a different size or different ends tell two pictures apart; the
    // middle of a large picture is not read.
    QTest::newRow("same picture") << large << large;
    QTest::newRow("other size") << large << pictureBytes(300 * 1024 + 1, 'a', "middle");
    QTest::newRow("other start") << large << pictureBytes(300 * 1024, 'b', "start");
    QTest::newRow("other end") << large << pictureBytes(300 * 1024, 'b', "end");
    QTest::newRow("small, other end") << pictureBytes(100, 'a', "end") << pictureBytes(100, 'b', "end");
    QTest::newRow("empty replaced by one byte") << QByteArray() << QByteArray("x");
}

void tst_PictureSizes::copiesOfAnotherPictureAreIgnored()
{
    QFETCH(QByteArray, madeFrom);
    QFETCH(QByteArray, picture);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("MainBackground"));
    QVERIFY(writeFile(path, madeFrom));
    QVERIFY(writeCopy(path, QSize(1280, 800), pictureOrigin(path)));
    // The host puts a picture of their own in its place.
    QVERIFY(writeFile(path, picture));

    PictureSizes sizes;
    const QUrl expected =
            QUrl::fromLocalFile(madeFrom == picture ? PictureSizes::copyPath(path, QSize(1280, 800)) : path);
    QCOMPARE(sizes.sized(path, 1280, 800), expected);
}

QTEST_GUILESS_MAIN(tst_PictureSizes)
#include "tst_picturesizes.moc"
