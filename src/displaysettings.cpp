#include "displaysettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

const QString DisplaySettings::fileName = QStringLiteral("display.json");

static const QString fullScreenKey = QStringLiteral("fullScreen");

DisplaySettings::DisplaySettings(const QString &filePath) : m_filePath(filePath)
{
    QFile file(m_filePath);
    if (!file.exists())
        return;
    // A settings file is a few bytes; anything large is not ours.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024) {
        qWarning() << "Couldn't read the display settings" << file.errorString();
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        qWarning() << "The display settings are not a JSON object; the defaults apply";
        return;
    }
    m_values = document.object();
}

bool DisplaySettings::fullScreen() const
{
    return m_values.value(fullScreenKey).toBool(false);
}

bool DisplaySettings::setFullScreen(bool fullScreen)
{
    // Nothing is written while the default holds, so a fresh game makes no file.
    if (this->fullScreen() == fullScreen)
        return true;
    m_values.insert(fullScreenKey, fullScreen);
    return save();
}

bool DisplaySettings::save() const
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    const QByteArray data = QJsonDocument(m_values).toJson(QJsonDocument::Indented);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush() || !file.commit()) {
        qWarning() << "Couldn't save the display settings" << file.errorString();
        return false;
    }
    return true;
}
