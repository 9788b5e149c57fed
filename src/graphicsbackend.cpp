#include "graphicsbackend.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtDebug>

namespace {
const QString optionName = QStringLiteral("--graphics");
}

QString graphicsBackendOption(const QStringList &arguments)
{
    // The first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == optionName)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (argument.startsWith(optionName + QLatin1Char('=')))
            return argument.mid(optionName.size() + 1);
    }
    return {};
}

bool applyGraphicsBackendOption(const QStringList &arguments)
{
    const QString name = graphicsBackendOption(arguments).toLower();
    if (name.isEmpty())
        return true;
    if (name == QLatin1String("opengl")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    } else if (name == QLatin1String("software")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else if (name == QLatin1String("direct3d11")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Direct3D11);
    } else {
        qWarning("Unknown graphics back end \"%s\": use direct3d11, opengl or software", qPrintable(name));
        return false;
    }
    return true;
}
