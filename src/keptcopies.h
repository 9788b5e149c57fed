#pragma once

#include <QDateTime>
#include <QString>

// Copies of a data file's old contents, kept beside it before a save replaces
// bytes the game never read (a file that did not load, or one edited outside
// the game), and the syncing that makes a save survive a power cut.
class KeptCopies
{
public:
    // A path beside filePath, stamped with time, that no file has yet.
    static QString unusedPath(const QString &filePath, const QDateTime &time,
                              const QString &reason = QStringLiteral("unreadable"));

    // Copies filePath to an unused path named by reason ("unreadable" or
    // "outside-edit") and syncs the copy. True when there is nothing to keep
    // or the copy is safely on disk; false, with no copy left, otherwise.
    static bool keep(const QString &filePath, const QString &reason);

    // The file a path names once links are followed, as QSaveFile finds it: a
    // save replaces the link's target and leaves the link in place.
    static QString finalPath(const QString &path);

    // A rename is only durable once the folder that holds the name is synced
    // too; without it a power cut can bring back the old file, or none at all.
    static void syncFolderOf(const QString &filePath);
};
