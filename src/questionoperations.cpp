// The question bank and the answer log. A question is asked once: answering it
// moves it from the bank to the end of the log.

#include "applicationbridge.h"
#include "questioncategories.h"

#include <QDebug>
#include <QRandomGenerator>

// Categories match however the joins are typed (zero-width non-joiner, space
// or none) and with Arabic or Persian yeh and kaf.
static bool hasCategory(const QJsonObject &question, const QString &category)
{
    return QuestionCategories::matches(question, category);
}

int ApplicationBridge::countQuestionCategory(const QString &category) const
{
    int count = 0;
    for (const QJsonValue element : m_questionList) {
        if (hasCategory(element.toObject(), category))
            ++count;
    }
    return count;
}

// The drawn question stays in the bank until it is answered.
QJsonObject ApplicationBridge::pickAQuestion(const QString &category) const
{
    QList<QJsonObject> candidates;
    for (const QJsonValue element : m_questionList) {
        const QJsonObject question = element.toObject();
        if (hasCategory(question, category))
            candidates.append(question);
    }
    if (candidates.isEmpty())
        return {};
    const auto index = qsizetype(QRandomGenerator::global()->generateDouble() * candidates.size());
    return candidates.at(index);
}

void ApplicationBridge::markQuestionAsAnswered(const QString &questionId, bool userWasRight, const QString &userAnswer)
{
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_questionList.size() && index < 0; ++i) {
        const QJsonValue element = m_questionList.at(i);
        if (element.isObject() && element.toObject().value(QLatin1String("_id")).toString() == questionId)
            index = i;
    }
    if (index < 0) {
        qWarning() << "Question not found in 'markQuestionAsAnswered':" << questionId;
        return;
    }

    QJsonObject answer = m_questionList.at(index).toObject();
    m_questionList.removeAt(index);
    saveQuestionList();

    answer.insert(QLatin1String("user"), m_selectedUser);
    answer.insert(QLatin1String("userWasRight"), userWasRight);
    answer.insert(QLatin1String("userAnswer"), userAnswer);
    QJsonArray answers = m_answersList;
    answers.append(answer);
    setAnswersList(answers);
}
