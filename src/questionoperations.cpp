// The question bank and the answer log. A question is asked once: answering it
// moves it from the bank to the end of the log.

#include "applicationbridge.h"
#include "questioncategories.h"
#include "questioncounts.h"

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
    // The game's categories are counted ahead, all at once.
    const int known = QuestionCounts::CategoryIndex().of(category);
    if (known >= 0)
        return m_questionSummary.summary().categories.at(known).left;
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

// The log is written before the bank: a crash between the two writes leaves
// the question in both files, never in neither.
void ApplicationBridge::markQuestionAsAnswered(const QString &questionId, bool userWasRight, const QString &userAnswer)
{
    takeInOutsideEdits();
    setQuestionOpen(false);

    qsizetype index = -1;
    for (qsizetype i = 0; i < m_questionList.size() && index < 0; ++i) {
        const QJsonValue element = m_questionList.at(i);
        if (element.isObject() && element.toObject().value(QLatin1String("_id")).toString() == questionId)
            index = i;
    }
    QJsonObject answer;
    if (index >= 0) {
        answer = m_questionList.at(index).toObject();
        m_questionList.removeAt(index);
    } else if (!questionId.isEmpty() && m_selectedQuestion.value(QLatin1String("_id")).toString() == questionId) {
        // The bank was changed by hand while the question was asked and no
        // longer holds it; the answer is still logged.
        answer = m_selectedQuestion;
    } else {
        qWarning() << "Question not found in 'markQuestionAsAnswered':" << questionId;
        return;
    }

    SaveQueue::Batch batch(m_saves);
    answer.insert(QLatin1String("user"), m_selectedUser);
    answer.insert(QLatin1String("userWasRight"), userWasRight);
    answer.insert(QLatin1String("userAnswer"), userAnswer);
    QJsonArray answers = m_answersList;
    answers.append(answer);
    setAnswersList(answers);
    if (index >= 0)
        saveQuestionList();
}
