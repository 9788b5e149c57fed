#include "benchfiles.h"

#include <QFile>
#include <QJsonDocument>

QJsonObject benchQuestion(int i)
{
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

QJsonObject benchAnswer(int i, const QString &userId, bool userWasRight, const QString &userAnswer)
{
    QJsonObject answer = benchQuestion(i);
    answer.insert("user", userId);
    answer.insert("userWasRight", userWasRight);
    answer.insert("userAnswer", userAnswer);
    return answer;
}

void writeBenchArray(const QString &dir, const QString &fileName, const QJsonArray &array)
{
    QFile file(dir + fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(array).toJson()) < 0)
        qFatal("Cannot prepare %s", qPrintable(fileName));
}

static void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

void discardBenchMessages()
{
    qInstallMessageHandler(discardMessage);
}
