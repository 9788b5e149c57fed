#include "soundfiles.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A short mono 16-bit WAV of silence.
QByteArray silentWav()
{
    const quint32 rate = 8000;
    const QByteArray samples(rate / 4 * 2, '\0');
    QByteArray wav;
    const auto put32 = [&wav](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 4);
    };
    const auto put16 = [&wav](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 2);
    };
    wav.append("RIFF");
    put32(36 + samples.size());
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(samples.size());
    wav.append(samples);
    return wav;
}

} // namespace

class SoundFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setsTheFile_data();
    void setsTheFile();
    void anotherFileReleasesTheFirst_data();
    void anotherFileReleasesTheFirst();
    void onlyMediaPlayers();

private:
    QUrl url(const QString &fileName) const { return QUrl::fromLocalFile(m_folder.filePath(fileName)); }

    QTemporaryDir m_folder;
};

void SoundFilesTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    for (const QString name : {QStringLiteral("tick.wav"), QStringLiteral("موسیقی #1 (100%).wav")}) {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(silentWav());
    }
}

void SoundFilesTest::setsTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("exists");
    QTest::newRow("plain name") << QStringLiteral("tick.wav") << true;
    QTest::newRow("Persian name, spaces, # and %") << QStringLiteral("موسیقی #1 (100%).wav") << true;
    QTest::newRow("missing file") << QStringLiteral("missing.wav") << false;
}

// The player reads the file (through a device of its own where the back end
// needs it) and loads it; a missing file is reported as by address.
void SoundFilesTest::setsTheFile()
{
    QFETCH(QString, fileName);
    QFETCH(bool, exists);

    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    SoundFiles::setSource(player, url(fileName));

    QCOMPARE(player.source(), url(fileName));
    const bool throughDevice = exists && SoundFiles::readsThroughDevice();
    QCOMPARE(player.sourceDevice() != nullptr, throughDevice);
    if (throughDevice)
        QVERIFY(player.sourceDevice()->isOpen());
    const QMediaPlayer::MediaStatus expected = exists ? QMediaPlayer::LoadedMedia : QMediaPlayer::InvalidMedia;
    QTRY_COMPARE_WITH_TIMEOUT(player.mediaStatus(), expected, 10000);
}

// A second file is given by address (the 6.4 back end cannot read a second
// device), loads, and the first file's device is closed and gone.
void SoundFilesTest::anotherFileReleasesTheFirst_data()
{
    QTest::addColumn<bool>("firstLoaded");
    QTest::newRow("after the first file loaded") << true;
    QTest::newRow("while the first file loads") << false;
}

void SoundFilesTest::anotherFileReleasesTheFirst()
{
    QFETCH(bool, firstLoaded);

    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    SoundFiles::setSource(player, url(QStringLiteral("tick.wav")));
    QPointer<const QIODevice> first = player.sourceDevice();
    if (firstLoaded)
        QTRY_COMPARE_WITH_TIMEOUT(player.mediaStatus(), QMediaPlayer::LoadedMedia, 10000);
    SoundFiles::setSource(player, url(QStringLiteral("موسیقی #1 (100%).wav")));
    QCOMPARE(player.source(), url(QStringLiteral("موسیقی #1 (100%).wav")));
    QVERIFY(first.isNull());
    QCOMPARE(player.sourceDevice(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(player.mediaStatus(), QMediaPlayer::LoadedMedia, 10000);
}

void SoundFilesTest::onlyMediaPlayers()
{
    SoundFiles files;
    QObject notAPlayer;
    QVERIFY(!files.setSource(&notAPlayer, url(QStringLiteral("tick.wav"))));
    QVERIFY(!files.setSource(nullptr, url(QStringLiteral("tick.wav"))));
    QMediaPlayer player;
    QVERIFY(files.setSource(&player, url(QStringLiteral("tick.wav"))));
    QCOMPARE(player.source(), url(QStringLiteral("tick.wav")));
}

QTEST_MAIN(SoundFilesTest)

#include "tst_soundfiles.moc"
