#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One game per data folder. Two games on the same files would each save over
// the other's changes, so the first claims the folder with a lock file that
// names its process: a game that crashed leaves a lock that the next start
// recognises as stale and takes over. A later start is refused and asks the
// running game, through a local socket named after the folder, to come to the
// front.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &dataDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process may use the folder. A folder whose lock cannot be
    // made at all (a read-only temporary folder) is used without one.
    bool claim();

    // The same folder however it is written: followed links, "..", a trailing slash.
    static QString keyFor(const QString &dataDir);

signals:
    // In the running game: a second start on the same folder was refused.
    void secondStartRefused();

private:
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
