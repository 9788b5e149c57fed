#pragma once

#include <QJsonObject>
#include <QString>

// How the window was last shown, kept in a small JSON object file of its own
// beside the data files so that the game opens the way the host left it.
class DisplaySettings
{
public:
    static const QString fileName;

    explicit DisplaySettings(const QString &filePath);

    bool fullScreen() const;
    // Writes the file only when the value changes; false when that write failed.
    bool setFullScreen(bool fullScreen);

private:
    bool save() const;

    QString m_filePath;
    // Keys this version does not know stay as they were read.
    QJsonObject m_values;
};
