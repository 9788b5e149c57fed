#pragma once

#include "picturesizes.h"

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <future>

// Serves the pictures beside the executable as image://pictures/<name>/<W>x<H>,
// each read from the smallest of its prepared sizes that covers W x H pixels
// (PictureSizes). A picture the window is known to need first can be read
// ahead on a thread of its own while the engine starts (prefetch()), so that
// the first frame does not wait for it: the background takes about as long
// to read as a fifth of everything else before that frame.
class PictureProvider : public QQuickImageProvider
{
public:
    // `folder` holds the pictures (and their sizes/ folder).
    explicit PictureProvider(const QString &folder);
    ~PictureProvider() override;

    // Starts reading the picture for `pixels`; the next request for it takes
    // the result, any other request drops it.
    void prefetch(const QString &name, QSize pixels);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    // The file that serves the picture `name` at `pixels`.
    QString fileFor(const QString &name, QSize pixels);

    const QString m_folder;
    QMutex m_mutex;
    PictureSizes m_sizes;
    QString m_aheadFile;
    std::future<QImage> m_ahead;
};
