// instanceprobe <data dir>
//
// Claims the data folder the way the game does and prints "claimed" or
// "refused". A process that claimed it stays, printing "asked to front" for
// every later start that was refused, until it is killed or its input closes.

#include "singleinstance.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

static void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 2) {
        std::fprintf(stderr, "usage: instanceprobe <data dir>\n");
        return 2;
    }
    SingleInstance instance(app.arguments().at(1));
    if (!instance.claim()) {
        say("refused");
        return 1;
    }
    say("claimed");
    QObject::connect(&instance, &SingleInstance::secondStartRefused, [] { say("asked to front"); });
#ifdef Q_OS_UNIX
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
#endif
    return app.exec();
}
