#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

SingleInstance::SingleInstance(const QString &dataDir, QObject *parent) : QObject(parent), m_key(keyFor(dataDir)) { }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::keyFor(const QString &dataDir)
{
    const QFileInfo info(dataDir);
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
#ifdef Q_OS_WIN
    // The same folder may be written in any letter case.
    path = path.toLower();
#endif
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("trivion-") + QString::fromLatin1(hash);
}

bool SingleInstance::claim()
{
    m_lock = std::make_unique<QLockFile>(QDir::temp().filePath(m_key + QLatin1String(".lock")));
    // Only a lock whose process is gone is stale, however long a game runs.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() != QLockFile::LockFailedError) {
            qWarning() << "Couldn't make the lock that keeps a second game off the data folder";
            return true;
        }
        qWarning() << "Another game is running on this data folder";
#ifdef Q_OS_WIN
        // Windows lets a process bring itself forward only with the consent of
        // the one in front, which this start is.
        AllowSetForegroundWindow(ASFW_ANY);
#endif
        QLocalSocket socket;
        socket.connectToServer(m_key);
        if (socket.waitForConnected(1000)) {
            socket.write("front\n");
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
        }
        return false;
    }

    m_server = new QLocalServer(this);
    // A game that crashed may have left its socket behind.
    QLocalServer::removeServer(m_key);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_key))
        qWarning() << "Couldn't listen for a second start:" << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            // The message may be in before the connection is seen, and the
            // other side may be gone already.
            const auto read = [this, socket] {
                if (socket->readAll().contains("front"))
                    emit secondStartRefused();
            };
            connect(socket, &QLocalSocket::readyRead, this, read);
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            read();
        }
    });
    return true;
}
