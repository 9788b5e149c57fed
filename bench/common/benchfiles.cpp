/*
 * Builds the JSON records the benchmarks start from and writes them to disk, and adds two helpers:
 * one that silences Qt's message output and one that reads the calling thread's processor time.
 * Questions come in two shapes: a fixed record that differs only in its id, and a record that
 * varies by category and number. An answer is a question record with three more fields, so answer
 * logs and question banks share one layout. writeBenchArray stops the whole process if a file
 * cannot be written, so a benchmark never runs over missing data.
 */
#include "benchfiles.h"

#include <QElapsedTimer>
#ifdef Q_OS_UNIX
#include <time.h>
#endif

#include <QFile>
#include <QJsonDocument>
#include <QStringList>

QJsonObject benchQuestion(int i)
{
    // Only the id changes with i; every other field is the same for every question.
    return QJsonObject {{"_id", QStringLiteral("q%1").arg(i)},
                        {QStringLiteral(u"دسته بندی"), QStringLiteral(u"تاریخ")},
                        {QStringLiteral(u"سوال"), QStringLiteral(u"پایتخت کدام کشور در کنار دریای خزر قرار دارد؟")},
                        {"A", QStringLiteral(u"گزینه اول")},
                        {"B", QStringLiteral(u"گزینه دوم")},
                        {"C", QStringLiteral(u"گزینه سوم")},
                        {"D", QStringLiteral(u"گزینه چهارم")},
                        {QStringLiteral(u"گزینه صحیح"), "A"},
                        {QStringLiteral(u"امتیاز"), 10}};
}

QJsonObject benchCategoryQuestion(int i)
{
    // The list is built on the first call only. Question i gets category i % 8, so q0 and q8 share
    // a category.
    static const QStringList categories = {
            QStringLiteral(u"بهره وری در کار و صنعت"),
            QStringLiteral(u"علم، طبیعت و دانش عمومی"),
            QStringLiteral(u"هنری و ورزشی"),
            QStringLiteral(u"ایران شناسی و هویت ملی"),
            QStringLiteral(u"کتاب شناسی و فرهنگ مطالعه"),
            QStringLiteral(u"خانواده، تربیت و سبک زندگی فرهنگی"),
            QStringLiteral(u"مذهبی، اخلاقی و احکام روزمره"),
            QStringLiteral(u"تاریخ ایران و جهان"),
    };
    return {{QStringLiteral("_id"), QStringLiteral("q%1").arg(i)},
            {QStringLiteral(u"دسته بندی"), categories.at(i % categories.size())},
            {QStringLiteral(u"سوال"),
             QStringLiteral(u"پرسش شمارهٔ %1 دربارهٔ تاریخ و فرهنگ ایران زمین کدام است؟").arg(i)},
            {QStringLiteral("A"), QStringLiteral(u"گزینهٔ نخست %1").arg(i)},
            {QStringLiteral("B"), QStringLiteral(u"گزینهٔ دوم %1").arg(i)},
            {QStringLiteral("C"), QStringLiteral(u"گزینهٔ سوم %1").arg(i)},
            {QStringLiteral("D"), QStringLiteral(u"گزینهٔ چهارم %1").arg(i)},
            {QStringLiteral(u"گزینه صحیح"), QStringLiteral("B")},
            {QStringLiteral(u"امتیاز"), 10}};
}

QJsonObject benchAnswer(int i, const QString &userId, bool userWasRight, const QString &userAnswer)
{
    // The answer starts as a copy of question i, so it keeps the id q<i> and all the question
    // fields, and then gets the user and answer fields.
    QJsonObject answer = benchQuestion(i);
    answer.insert("user", userId);
    answer.insert("userWasRight", userWasRight);
    answer.insert("userAnswer", userAnswer);
    return answer;
}

void writeBenchArray(const QString &dir, const QString &fileName, const QJsonArray &array)
{
    QFile file(dir + fileName);
    // QJsonDocument::toJson writes indented JSON by default. A failed open or a write returning -1
    // ends the process through qFatal.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(array).toJson()) < 0)
        qFatal("Cannot prepare %s", qPrintable(fileName));
}

// Drops every message. Once installed, it applies to the whole process and all its threads.
static void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

void discardBenchMessages()
{
    qInstallMessageHandler(discardMessage);
}

double threadMillis()
{
#ifdef Q_OS_UNIX
    timespec now {};
    // This clock counts only the processor time of the calling thread. Seconds and nanoseconds are
    // combined into milliseconds; for example, 2 s and 500,000 ns give 2000.5 ms.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
#else
    // Without that clock, this returns wall time since the first call, so the first call gives
    // about 0. Differences between two calls are still elapsed milliseconds.
    static QElapsedTimer wall;
    if (!wall.isValid())
        wall.start();
    return wall.nsecsElapsed() / 1e6;
#endif
}
