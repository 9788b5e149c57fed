#include "questiontext.h"

namespace {

constexpr char16_t arabicYeh = 0x064A;
constexpr char16_t persianYeh = 0x06CC;
constexpr char16_t arabicKaf = 0x0643;
constexpr char16_t persianKaf = 0x06A9;
constexpr char16_t zeroWidthNonJoiner = 0x200C;

QChar persianLetter(QChar c)
{
    if (c.unicode() == arabicYeh)
        return QChar(persianYeh);
    if (c.unicode() == arabicKaf)
        return QChar(persianKaf);
    return c;
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.unicode() == 0x2028 || c.unicode() == 0x2029;
}

// Characters that looselyEqual passes over: the ways of joining or
// separating the parts of a word.
bool isJoin(QChar c)
{
    return c.unicode() == zeroWidthNonJoiner || c.isSpace();
}

// Steps through a text the way looselyEqual reads it.
class LooseReader
{
public:
    explicit LooseReader(const QString &text) : m_text(text) { }

    // The next significant character, or -1 at the end.
    int next()
    {
        while (m_pos < m_text.size() && isJoin(m_text.at(m_pos)))
            ++m_pos;
        return m_pos < m_text.size() ? persianLetter(m_text.at(m_pos++)).unicode() : -1;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

namespace QuestionText {

QString normalized(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString result;
    result.reserve(trimmed.size());
    bool inSpaceRun = false;
    for (const QChar c : trimmed) {
        if (c.isSpace() && !isLineBreak(c)) {
            if (!inSpaceRun)
                result.append(QLatin1Char(' '));
            inSpaceRun = true;
            continue;
        }
        inSpaceRun = false;
        result.append(persianLetter(c));
    }
    return result;
}

bool looselyEqual(const QString &a, const QString &b)
{
    // Most values are spelt exactly as compared with: skip the walk.
    if (a == b)
        return true;
    LooseReader left(a);
    LooseReader right(b);
    for (;;) {
        const int l = left.next();
        const int r = right.next();
        if (l != r)
            return false;
        if (l < 0)
            return true;
    }
}

QString looseKey(const QString &text)
{
    QString key;
    key.reserve(text.size());
    LooseReader reader(text);
    for (int c = reader.next(); c >= 0; c = reader.next())
        key.append(QChar(char16_t(c)));
    return key;
}

quint64 looseHash(const QString &text)
{
    // FNV-1a over the significant characters.
    quint64 hash = 14695981039346656037ULL;
    LooseReader reader(text);
    for (int c = reader.next(); c >= 0; c = reader.next()) {
        hash ^= quint64(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace QuestionText

QString QuestionText::cellText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}
