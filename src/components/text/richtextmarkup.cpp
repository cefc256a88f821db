#include "components/text/richtextmarkup.h"

QString RichTextMarkup::decodeText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    const int n = bytes.size();
    int i = 0;
    while (i < n) {
        const char c = bytes.at(i);
        if (c != '&' || i >= n - 3) {
            text += QChar(uchar(c));
            ++i;
            continue;
        }
        const char next = bytes.at(i + 1);
        if (next == '#') {
            int j = i + 2;
            quint16 code = 0;
            while (j < n && bytes.at(j) >= '0' && bytes.at(j) <= '9') {
                code = quint16(code * 10 + (bytes.at(j) - '0'));
                ++j;
            }
            text += QChar(code);
            if (j < n && bytes.at(j) != ';')
                text += QChar(uchar(bytes.at(j)));
            i = j + 1;
        } else if (next == 'n') {
            // "&nbsp;" is a blank; a reference that stops matching is
            // dropped up to and with its first wrong byte.
            static const char rest[] = "bsp;";
            int j = i + 2;
            int matched = 0;
            while (matched < 4 && j < n && bytes.at(j) == rest[matched]) {
                ++matched;
                ++j;
            }
            if (matched == 4)
                text += QLatin1Char(' ');
            else if (j < n)
                ++j;
            i = j;
        } else {
            text += QLatin1Char('&');
            text += QChar(uchar(next));
            i += 2;
        }
    }
    return text;
}
