#pragma once

#include <QByteArray>
#include <QString>

// The mark that a smaller copy of a picture carries near its start to name the
// picture it was made from: its size in bytes and a checksum of its first and
// last bytes. Empty when the picture cannot be read.
QByteArray pictureOrigin(const QString &picture);
