#include "pictureprovider.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

QImage readPicture(const QString &file)
{
    QImageReader reader(file);
    return reader.read();
}

} // namespace

PictureProvider::PictureProvider(const QString &folder)
    : QQuickImageProvider(QQuickImageProvider::Image), m_folder(folder)
{
}

PictureProvider::~PictureProvider()
{
    // A read still under way must not outlive the provider it reports to.
    if (m_ahead.valid())
        m_ahead.wait();
}

QString PictureProvider::fileFor(const QString &name, QSize pixels)
{
    return m_sizes.sized(m_folder + QLatin1Char('/') + name, pixels.width(), pixels.height()).toLocalFile();
}

void PictureProvider::prefetch(const QString &name, QSize pixels)
{
    const QMutexLocker lock(&m_mutex);
    m_aheadFile = fileFor(name, pixels);
    m_ahead = std::async(std::launch::async, readPicture, m_aheadFile);
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // <name>/<W>x<H>; a name without a size is read whole.
    static const QRegularExpression pattern(QStringLiteral("^(.+)/([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(id);
    const QString name = match.hasMatch() ? match.captured(1) : id;
    const QSize pixels = match.hasMatch() ? QSize(match.captured(2).toInt(), match.captured(3).toInt()) : QSize();

    QImage image;
    {
        const QMutexLocker lock(&m_mutex);
        const QString file = match.hasMatch() ? fileFor(name, pixels) : m_folder + QLatin1Char('/') + name;
        if (m_ahead.valid()) {
            QImage ahead = m_ahead.get();
            if (m_aheadFile == file)
                image = std::move(ahead);
            m_aheadFile.clear();
        }
        if (image.isNull())
            image = readPicture(file);
    }
    // Served at the size read: the prepared sizes are what keeps it small.
    Q_UNUSED(requestedSize);
    if (size)
        *size = image.size();
    return image;
}
