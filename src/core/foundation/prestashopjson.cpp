#include "core/foundation/prestashopjson.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QUrl>

#include <cctype>
#include <cmath>

namespace {

// Reads JSON text into variants, as the toolkit's JSON document would,
// without it: the toolkit's reader loses the memory of an object or array
// that a repeated key replaces, and a shop's answer may repeat keys. A
// number is a qlonglong when it is an integer within its range, a double
// otherwise; null is a null pointer variant; a repeated key keeps its last
// value.
class JsonTextReader
{
public:
    explicit JsonTextReader(const QByteArray &text)
        : m_text(text)
    {
    }

    // The object or array the whole text holds; false for anything else.
    bool read(QVariant *value)
    {
        skipBlanks();
        if (atEnd() || (current() != '{' && current() != '['))
            return false;
        if (!readValue(value, 0))
            return false;
        skipBlanks();
        return atEnd();
    }

private:
    // As deep as the toolkit's reader goes.
    static constexpr int MaxDepth = 1024;

    bool atEnd() const { return m_position >= m_text.size(); }
    char current() const { return m_text.at(m_position); }

    void skipBlanks()
    {
        while (!atEnd()
               && (current() == ' ' || current() == '\t' || current() == '\n' || current() == '\r'))
            ++m_position;
    }

    bool take(char expected)
    {
        skipBlanks();
        if (atEnd() || current() != expected)
            return false;
        ++m_position;
        return true;
    }

    bool takeWord(const char *word)
    {
        const int length = int(qstrlen(word));
        if (m_text.mid(m_position, length) != word)
            return false;
        m_position += length;
        return true;
    }

    bool readValue(QVariant *value, int depth)
    {
        skipBlanks();
        if (atEnd() || depth > MaxDepth)
            return false;
        switch (current()) {
        case '{':
            return readObject(value, depth + 1);
        case '[':
            return readArray(value, depth + 1);
        case '"': {
            QString text;
            if (!readString(&text))
                return false;
            *value = text;
            return true;
        }
        case 't':
            *value = true;
            return takeWord("true");
        case 'f':
            *value = false;
            return takeWord("false");
        case 'n':
            *value = QVariant::fromValue(nullptr);
            return takeWord("null");
        default:
            return readNumber(value);
        }
    }

    bool readObject(QVariant *value, int depth)
    {
        ++m_position; // "{"
        QVariantMap map;
        skipBlanks();
        if (!atEnd() && current() == '}') {
            ++m_position;
            *value = map;
            return true;
        }
        for (;;) {
            skipBlanks();
            QString key;
            if (atEnd() || current() != '"' || !readString(&key) || !take(':'))
                return false;
            QVariant member;
            if (!readValue(&member, depth))
                return false;
            map.insert(key, member);
            if (take(','))
                continue;
            if (!take('}'))
                return false;
            *value = map;
            return true;
        }
    }

    bool readArray(QVariant *value, int depth)
    {
        ++m_position; // "["
        QVariantList list;
        skipBlanks();
        if (!atEnd() && current() == ']') {
            ++m_position;
            *value = list;
            return true;
        }
        for (;;) {
            QVariant item;
            if (!readValue(&item, depth))
                return false;
            list.append(item);
            if (take(','))
                continue;
            if (!take(']'))
                return false;
            *value = list;
            return true;
        }
    }

    bool readHex4(uint *code)
    {
        if (m_position + 4 > m_text.size())
            return false;
        bool ok = false;
        *code = m_text.mid(m_position, 4).toUInt(&ok, 16);
        // toUInt() would also take a sign or blanks.
        for (int i = 0; i < 4; ++i) {
            if (!isxdigit(uchar(m_text.at(m_position + i))))
                return false;
        }
        m_position += 4;
        return ok;
    }

    // The bytes between the quotes must be UTF-8: what is not reads back
    // as other bytes.
    bool appendUtf8(QString *text, int from, int to)
    {
        if (to <= from)
            return true;
        const QByteArray bytes = QByteArray::fromRawData(m_text.constData() + from, to - from);
        const QString part = QString::fromUtf8(bytes);
        if (part.toUtf8() != bytes)
            return false;
        text->append(part);
        return true;
    }

    bool readString(QString *text)
    {
        ++m_position; // the opening quote
        int runStart = m_position;
        while (!atEnd()) {
            const char c = current();
            if (c == '"') {
                if (!appendUtf8(text, runStart, m_position))
                    return false;
                ++m_position;
                return true;
            }
            if (c != '\\') {
                ++m_position;
                continue;
            }
            if (!appendUtf8(text, runStart, m_position))
                return false;
            ++m_position;
            if (atEnd())
                return false;
            const char escaped = current();
            ++m_position;
            switch (escaped) {
            case '"': text->append(QLatin1Char('"')); break;
            case '\\': text->append(QLatin1Char('\\')); break;
            case '/': text->append(QLatin1Char('/')); break;
            case 'b': text->append(QLatin1Char('\b')); break;
            case 'f': text->append(QLatin1Char('\f')); break;
            case 'n': text->append(QLatin1Char('\n')); break;
            case 'r': text->append(QLatin1Char('\r')); break;
            case 't': text->append(QLatin1Char('\t')); break;
            case 'u': {
                uint code = 0;
                if (!readHex4(&code))
                    return false;
                text->append(QChar(ushort(code)));
                break;
            }
            default:
                return false;
            }
            runStart = m_position;
        }
        return false;
    }

    bool readNumber(QVariant *value)
    {
        const int start = m_position;
        if (!atEnd() && current() == '-')
            ++m_position;
        const int digits = m_position;
        while (!atEnd() && isdigit(uchar(current())))
            ++m_position;
        if (m_position == digits)
            return false;
        // No leading zero before other digits.
        if (m_text.at(digits) == '0' && m_position - digits > 1)
            return false;
        bool integer = true;
        if (!atEnd() && current() == '.') {
            integer = false;
            ++m_position;
            const int fraction = m_position;
            while (!atEnd() && isdigit(uchar(current())))
                ++m_position;
            if (m_position == fraction)
                return false;
        }
        if (!atEnd() && (current() == 'e' || current() == 'E')) {
            integer = false;
            ++m_position;
            if (!atEnd() && (current() == '+' || current() == '-'))
                ++m_position;
            const int exponent = m_position;
            while (!atEnd() && isdigit(uchar(current())))
                ++m_position;
            if (m_position == exponent)
                return false;
        }
        const QByteArray number = m_text.mid(start, m_position - start);
        bool ok = false;
        if (integer) {
            const qlonglong whole = number.toLongLong(&ok);
            if (ok) {
                *value = whole;
                return true;
            }
        }
        const double real = number.toDouble(&ok);
        if (!ok || !std::isfinite(real))
            return false;
        *value = real;
        return true;
    }

    const QByteArray &m_text;
    int m_position = 0;
};

} // namespace

QVariant parseJson(const QByteArray &data, bool *ok)
{
    QVariant value;
    const bool valid = JsonTextReader(data).read(&value);
    if (ok)
        *ok = valid;
    return valid ? value : QVariant();
}

QByteArray serializeJson(const QVariant &value, bool *ok)
{
    // QJsonDocument holds only objects and arrays at its top.
    const QJsonDocument document = QJsonDocument::fromVariant(value);
    const QByteArray text = document.isNull() ? QByteArray() : document.toJson();
    if (ok)
        *ok = !text.isNull();
    return text;
}

QNetworkRequest prepareNoCacheRequest(QNetworkAccessManager *manager,
                                      const QNetworkRequest &request)
{
    QNetworkRequest prepared(request);
    prepared.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                          QNetworkRequest::AlwaysNetwork);
    prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    prepared.setRawHeader("Cache-Control", "no-cache");
    prepared.setRawHeader("Pragma", "no-cache");
    if (manager && request.url().toString().contains(QLatin1String("execute_autotests")))
        manager->setCookieJar(new QNetworkCookieJar(manager));
    return prepared;
}

QNetworkReply *postQuery(QNetworkAccessManager *manager, const QNetworkRequest &request)
{
    const QUrl url = request.url();
    const QByteArray body = url.query(QUrl::FullyEncoded).toLatin1();
    QNetworkRequest prepared = prepareNoCacheRequest(manager, request);
    prepared.setUrl(QUrl(url.toString(QUrl::RemoveQuery)));
    return manager->post(prepared, body);
}
