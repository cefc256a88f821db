/*
 * Pins down the XML form of every value kind, map and object list that the mapping base class
 * offers, in both directions. Single kinds go through Probe, which holds one member as a QVariant
 * and picks the mapping function by name, so that tables of rows can drive it. Outer, Inner and
 * Leaf cover nesting, string maps and lists of registered objects. Written text is also given to a
 * strict stream reader, because the DOM parser used for reading accepts characters that XML does
 * not allow. The expected strings are the file format itself: changing one means that stored files
 * change.
 */
#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/serialization/xmlmappinglist.h"

#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QXmlStreamReader>
#include <QtTest>

// Makes the list type known to QVariant, which Probe uses to hold it and describe() uses to
// recognise it by type id.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// One member of the kind named by kind, under the element name "m".
class Probe : public XmlMapping
{
public:
    // Selects the branch in xmlSerialize() and has to be set before writing or reading.
    QString kind;
    // When reading, this is both the starting value and the result, so a test can tell a kept
    // value from a replaced one.
    QVariant value;
    // What the mapping function returned. For reading it tells whether the element was there, not
    // whether its content made sense.
    bool found = false;

    // One function serves both directions, as in real mapping classes: the context decides whether
    // v is written out or filled. A kind without a branch fails the test and does not pass
    // unnoticed.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        const QString m = QStringLiteral("m");
        if (kind == QLatin1String("string"))
            found = map<QString>(ctx, [&](QString *v) { return mapString(ctx, m, v); });
        else if (kind == QLatin1String("trimmed"))
            found = map<QString>(ctx, [&](QString *v) { return mapTrimmedString(ctx, m, v); });
        else if (kind == QLatin1String("color"))
            found = map<QColor>(ctx, [&](QColor *v) { return mapColor(ctx, m, v); });
        else if (kind == QLatin1String("datetime"))
            found = map<QDateTime>(ctx, [&](QDateTime *v) { return mapDateTime(ctx, m, v); });
        else if (kind == QLatin1String("bool"))
            found = map<bool>(ctx, [&](bool *v) { return mapBool(ctx, m, v); });
        else if (kind == QLatin1String("ushort"))
            found = map<quint16>(ctx, [&](quint16 *v) { return mapUShort(ctx, m, v); });
        else if (kind == QLatin1String("bytes"))
            found = map<QByteArray>(ctx, [&](QByteArray *v) { return mapByteArray(ctx, m, v); });
        else if (kind == QLatin1String("longlong"))
            found = map<qint64>(ctx, [&](qint64 *v) { return mapLongLong(ctx, m, v); });
        else if (kind == QLatin1String("double"))
            found = map<double>(ctx, [&](double *v) { return mapDouble(ctx, m, v); });
        else if (kind == QLatin1String("int"))
            found = map<int>(ctx, [&](int *v) { return mapInt(ctx, m, v); });
        else if (kind == QLatin1String("ulonglong"))
            found = map<quint64>(ctx, [&](quint64 *v) { return mapULongLong(ctx, m, v); });
        else if (kind == QLatin1String("size"))
            found = map<QSize>(ctx, [&](QSize *v) { return mapSize(ctx, m, v); });
        else if (kind == QLatin1String("point"))
            found = map<QPoint>(ctx, [&](QPoint *v) { return mapPoint(ctx, m, v); });
        else if (kind == QLatin1String("pointf"))
            found = map<QPointF>(ctx, [&](QPointF *v) { return mapPointF(ctx, m, v); });
        else if (kind == QLatin1String("rect"))
            found = map<QRect>(ctx, [&](QRect *v) { return mapRect(ctx, m, v); });
        else if (kind == QLatin1String("rectf"))
            found = map<QRectF>(ctx, [&](QRectF *v) { return mapRectF(ctx, m, v); });
        else if (kind == QLatin1String("stringlist"))
            found = map<QStringList>(ctx, [&](QStringList *v) { return mapStringList(ctx, m, v); });
        else if (kind == QLatin1String("intlist"))
            found = map<QList<int>>(ctx, [&](QList<int> *v) { return mapIntList(ctx, m, v); });
        else
            QFAIL("unknown kind");
    }

private:
    // Only T has to be named by the caller, since it cannot be deduced from a lambda. The mapper
    // works on a local T because the mapping functions need a typed pointer, which a QVariant does
    // not offer.
    template<class T, class F>
    bool map(XmlMappingContext *, F mapper)
    {
        // The current value goes in first. If the element is missing and the mapper leaves v
        // alone, the same value is stored again, which is how the "absent" rows can expect it to
        // be kept. An unset QVariant gives a default T.
        T v = value.value<T>();
        const bool result = mapper(&v);
        // Stored back when writing as well, because mapTrimmedString() changes the member it
        // writes.
        value = QVariant::fromValue(v);
        return result;
    }
};

QString bodyOf(const QString &line)
{
    // The same frame that writtenLine() removes, so a single expected line can be checked as a
    // complete document.
    return QStringLiteral("<r>\n  ") + line + QStringLiteral("\n</r>\n");
}

QString writtenLine(const QString &kind, const QVariant &value)
{
    Probe probe;
    probe.kind = kind;
    probe.value = value;
    const QString text = probe.toXmlString(QStringLiteral("r"), false);
    const QString head = QStringLiteral("<r>\n  ");
    const QString tail = QStringLiteral("\n</r>\n");
    // A wrong frame is returned as text and not as an empty string, so the failing comparison
    // shows what was really written.
    if (!text.startsWith(head) || !text.endsWith(tail))
        return QStringLiteral("unexpected text: ") + text;
    // Head and tail are 6 characters each. For a body of <m val="0"/>, 12 characters long, the
    // text has 24, and mid(6, 12) gives back the body.
    return text.mid(head.size(), text.size() - head.size() - tail.size());
}

// Values compared in a form that also covers colours (validity and alpha)
// and lists of int.
QString describe(const QVariant &value)
{
    // Reduced to red, green, blue and alpha, so a colour held as HSV equals the same colour held
    // as RGB. An invalid colour gets its own text, as its components alone would look like a valid
    // one.
    if (value.userType() == QMetaType::QColor) {
        const QColor c = value.value<QColor>();
        return c.isValid() ? QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha())
                           : QStringLiteral("invalid colour");
    }
    if (value.userType() == qMetaTypeId<QList<int>>()) {
        QStringList parts;
        for (int i : value.value<QList<int>>())
            parts << QString::number(i);
        return QStringLiteral("ints(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // 17 significant digits tell any two different doubles apart. A comparison with tolerance
    // would hide a digit lost in the file.
    if (value.userType() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 17);
    if (value.userType() == QMetaType::QPointF) {
        const QPointF p = value.toPointF();
        return QStringLiteral("pointf(%1,%2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
    }
    if (value.userType() == QMetaType::QRectF) {
        const QRectF r = value.toRectF();
        return QStringLiteral("rectf(%1,%2,%3,%4)").arg(r.x(), 0, 'g', 17).arg(r.y(), 0, 'g', 17)
            .arg(r.width(), 0, 'g', 17).arg(r.height(), 0, 'g', 17);
    }
    QString text;
    // The debug output of a QVariant names its type as well as its value, so an int 0 and a double
    // 0 do not pass as equal.
    QDebug(&text).nospace() << value;
    return text;
}

// Checks text with a strict reader, which (unlike the DOM parser) rejects
// every character XML 1.0 does not allow.
QString wellFormednessError(const QString &xml)
{
    QXmlStreamReader reader(xml.toUtf8());
    // atEnd() also becomes true after an error, so the loop ends on broken input, and the error is
    // looked at afterwards.
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return QString();
    return QStringLiteral("not well-formed at line %1, column %2: %3")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reader.errorString());
}

// The item class for the object lists. It is registered by name, because reading creates each item
// from the type attribute alone.
class Leaf : public XmlMapping
{
    QUILLORA_XML_CLASS
public:
    int n = 0;
    QString s;
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapInt(ctx, QStringLiteral("n"), &n);
        mapString(ctx, QStringLiteral("s"), &s);
    }
};
QUILLORA_REGISTER_XML_CLASS(Leaf);

// A nested object with a map and a list of its own, so that blocks inside blocks are written with
// the right indentation and read from the right element.
class Inner : public XmlMapping
{
public:
    int number = 0;
    QMap<QString, QString> words;
    XmlMappingList leaves;
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapInt(ctx, QStringLiteral("number"), &number);
        mapStringMap(ctx, QStringLiteral("words"), &words);
        mapObjectList(ctx, QStringLiteral("leaves"), leaves);
    }
};

class Outer : public XmlMapping
{
public:
    QString name;
    Inner inner;
    QMap<QString, QString> map;
    XmlMappingList named;
    // Mapped under an empty name: its items stand directly among the other children of the root,
    // with no element around them.
    XmlMappingList unnamed;
    QString after;
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("name"), &name);
        mapObject(ctx, QStringLiteral("inner"), inner);
        mapStringMap(ctx, QStringLiteral("map"), &map);
        mapObjectList(ctx, QStringLiteral("named"), named);
        mapObjectList(ctx, QString(), unnamed);
        // Mapped last on purpose. It is only found if every block before it has put the current
        // element back to the root.
        mapString(ctx, QStringLiteral("after"), &after);
    }
};

// Returned as a unique_ptr because append() is given ownership of the item.
std::unique_ptr<Leaf> leaf(int n, const QString &s)
{
    auto item = std::make_unique<Leaf>();
    item->n = n;
    item->s = s;
    return item;
}

} // namespace

class tst_XmlElementForms : public QObject
{
    Q_OBJECT

private slots:
    void writtenForms_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        // Qt Test needs each streamed value to have exactly the type of its column, so the helper
        // turns the C string into a QString and takes everything else as a QVariant or QString.
        auto row = [](const char *name, const char *kind, const QVariant &value, const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(kind) << value << expected;
        };
        row("string", "string", QStringLiteral("abc"), QStringLiteral("<m val=\"abc\"/>"));
        row("string empty", "string", QString(), QStringLiteral("<m val=\"\"/>"));
        row("string five specials", "string", QStringLiteral("&<\"'>"),
            QStringLiteral("<m val=\"&amp;&lt;&quot;&apos;&gt;\"/>"));
        // Text that already looks like an entity is escaped like any other, so reading gives back
        // the five characters and not a lone ampersand.
        row("string entity text escaped once", "string", QStringLiteral("&amp;"),
            QStringLiteral("<m val=\"&amp;amp;\"/>"));
        // Values may contain what looks like a QString::arg() placeholder. Putting the value in
        // with a chain of arg() calls would replace such parts.
        row("string placeholders kept", "string", QStringLiteral("%1 %2 %%"),
            QStringLiteral("<m val=\"%1 %2 %%\"/>"));
        row("string non-ASCII", "string", QStringLiteral("\u00e9\u4e2d"),
            QStringLiteral("<m val=\"\u00e9\u4e2d\"/>"));
        // An XML parser turns raw tabs and line breaks in an attribute into spaces, so they have
        // to be written as character references to survive.
        row("string tab LF CR as references", "string", QStringLiteral("a\tb\nc\rd"),
            QStringLiteral("<m val=\"a&#9;b&#10;c&#13;d\"/>"));
        // The length is passed because the text contains U+0000, where a null-terminated read
        // would stop. XML 1.0 has no way to carry these characters, not even as references, so
        // only the letters remain.
        row("string control characters dropped", "string",
            QString::fromUtf16(u"a\u0001b\u000bc\u000cd\u001fe\u0000f", 12),
            QStringLiteral("<m val=\"abcdef\"/>"));
        // The x keeps the two surrogates apart, so neither belongs to a pair and both are dropped.
        row("string lone surrogates dropped", "string",
            QString(QChar(0xd800)) + QStringLiteral("x") + QChar(0xdc00),
            QStringLiteral("<m val=\"x\"/>"));
        row("string non-characters dropped", "string",
            QString(QChar(0xfffe)) + QStringLiteral("y") + QChar(0xffff),
            QStringLiteral("<m val=\"y\"/>"));
        // This character takes two UTF-16 units. Dropping surrogates unit by unit would lose it,
        // so pairs have to be recognised first.
        row("string surrogate pair kept", "string", QStringLiteral("\U0001F600"),
            QStringLiteral("<m val=\"\U0001F600\"/>"));
        row("trimmed", "trimmed", QStringLiteral("  x y \t"), QStringLiteral("<m val=\"x y\"/>"));
        row("color opaque", "color", QColor(255, 0, 0), QStringLiteral("<m val=\"ff0000\"/>"));
        // The colour is in hex but alpha is decimal, in an attribute of its own. That attribute
        // appears only when the colour is not opaque, and the space before the slash is part of
        // the form.
        row("color alpha 128", "color", QColor(255, 0, 0, 128),
            QStringLiteral("<m val=\"ff0000\" alpha=\"128\" />"));
        row("color alpha 0", "color", QColor(1, 2, 3, 0), QStringLiteral("<m val=\"010203\" alpha=\"0\" />"));
        // An invalid colour writes an empty value, which reads back as white, so the invalid state
        // does not survive a file.
        row("color invalid", "color", QColor(), QStringLiteral("<m val=\"\"/>"));
        row("color held as HSV", "color", QColor::fromHsv(120, 255, 255),
            QStringLiteral("<m val=\"00ff00\"/>"));
        // The form stops at whole seconds: the 250 milliseconds are lost.
        row("datetime", "datetime", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7, 250)),
            QStringLiteral("<m val=\"2024-02-29T13:05:07\"/>"));
        row("datetime invalid", "datetime", QDateTime(), QStringLiteral("<m val=\"\"/>"));
        row("bool true", "bool", true, QStringLiteral("<m val=\"true\"/>"));
        row("bool false", "bool", false, QStringLiteral("<m val=\"false\"/>"));
        row("ushort zero", "ushort", QVariant::fromValue<quint16>(0), QStringLiteral("<m val=\"0\"/>"));
        // This kind is written in lower-case hex without a prefix, unlike int, which is decimal.
        row("ushort hex", "ushort", QVariant::fromValue<quint16>(0xabcd), QStringLiteral("<m val=\"abcd\"/>"));
        row("bytes", "bytes", QByteArray("hello"), QStringLiteral("<m val=\"aGVsbG8=\"/>"));
        // The bytes fb ff 00 split into the six-bit groups 62, 63, 60 and 0, which are +, /, 8 and
        // A in the standard Base64 alphabet. The length is given because the last byte is zero.
        row("bytes binary", "bytes", QByteArray("\xfb\xff\x00", 3), QStringLiteral("<m val=\"+/8A\"/>"));
        row("bytes empty", "bytes", QByteArray(), QStringLiteral("<m val=\"\"/>"));
        // Signed 64-bit values are written as the hex digits of their bit pattern, so -1 becomes
        // sixteen f digits and has no minus sign.
        row("longlong -1", "longlong", QVariant::fromValue<qint64>(-1),
            QStringLiteral("<m val=\"ffffffffffffffff\"/>"));
        // Each hex digit stands for four bits, so 2^40 is a 1 followed by ten zeros.
        row("longlong 2^40", "longlong", QVariant::fromValue<qint64>(Q_INT64_C(1) << 40),
            QStringLiteral("<m val=\"10000000000\"/>"));
        row("double half", "double", 0.5, QStringLiteral("<m val=\"0.5\"/>"));
        row("double price", "double", 12345.67, QStringLiteral("<m val=\"12345.67\"/>"));
        // Doubles get as many digits as they need to read back as the same value: sixteen here,
        // but just one for 0.5.
        row("double third", "double", 1.0 / 3, QStringLiteral("<m val=\"0.3333333333333333\"/>"));
        row("double large", "double", 1e20, QStringLiteral("<m val=\"1e+20\"/>"));
        row("double small", "double", 1e-7, QStringLiteral("<m val=\"1e-07\"/>"));
        row("double coordinate", "double", 48.858370123456, QStringLiteral("<m val=\"48.858370123456\"/>"));
        row("int negative", "int", -5, QStringLiteral("<m val=\"-5\"/>"));
        // Unsigned 64-bit values are decimal, unlike the signed ones above, so the two kinds
        // cannot be swapped for stored files.
        row("ulonglong max", "ulonglong", QVariant::fromValue<quint64>(~quint64(0)),
            QStringLiteral("<m val=\"18446744073709551615\"/>"));
        row("size", "size", QSize(3, 4), QStringLiteral("<m width=\"3\" height=\"4\"/>"));
        row("point", "point", QPoint(-1, 2), QStringLiteral("<m x=\"-1\" y=\"2\"/>"));
        row("pointf", "pointf", QPointF(0.5, 12345.67), QStringLiteral("<m x=\"0.5\" y=\"12345.67\"/>"));
        // An empty QRect at (10, 20) has its right edge at 9. Writing width and height, and not
        // the edges, keeps the zero size readable.
        row("rect empty size", "rect", QRect(10, 20, 0, 0),
            QStringLiteral("<m x=\"10\" y=\"20\" width=\"0\" height=\"0\"/>"));
        row("rectf", "rectf", QRectF(0.25, -1.5, 100.125, 2.0 / 3),
            QStringLiteral("<m x=\"0.25\" y=\"-1.5\" width=\"100.125\" height=\"0.6666666666666666\"/>"));
        // The items are joined with semicolons and the result is escaped as one string. A
        // semicolon inside an item is not marked, so it will split the item on reading.
        row("stringlist", "stringlist", QStringList{QStringLiteral("a"), QStringLiteral("b&c")},
            QStringLiteral("<m val=\"a;b&amp;c\"/>"));
        row("stringlist empty", "stringlist", QStringList(), QStringLiteral("<m val=\"\"/>"));
        row("intlist", "intlist", QVariant::fromValue(QList<int>{1, -2, 3}),
            QStringLiteral("<m val=\"1;-2;3\"/>"));
        row("intlist empty", "intlist", QVariant::fromValue(QList<int>()), QStringLiteral("<m val=\"\"/>"));
    }

    void writtenForms()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(writtenLine(kind, value), expected);
        // The expected line was just found equal to the written one, so checking it checks the
        // output too, and also shows up a table row that is not XML.
        const QString error = wellFormednessError(bodyOf(expected));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void trimmedStringTrimsTheMember()
    {
        Probe probe;
        probe.kind = QStringLiteral("trimmed");
        probe.value = QStringLiteral(" padded ");
        // The returned text is not needed: the point is that writing changes the member itself,
        // not only the text.
        probe.toXmlString(QStringLiteral("r"), false);
        QCOMPARE(probe.value.toString(), QStringLiteral("padded"));
    }

    void readRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("found");

        // found defaults to true because most rows have the element. It is false where no m
        // element stands directly under the root.
        auto row = [](const char *name, const char *kind, const QString &line, const QVariant &initial,
                      const QVariant &expected, bool found = true) {
            QTest::newRow(name) << QString::fromLatin1(kind) << line << initial << expected << found;
        };
        // A start value that no line contains, so a kept value can be told from one that was read.
        const QVariant keep = QStringLiteral("keep");
        row("string absent element", "string", QStringLiteral("<other val=\"x\"/>"), keep, keep, false);
        // A missing attribute is not the same as a missing element: the element counts as found
        // and the value becomes empty.
        row("string absent attribute", "string", QStringLiteral("<m/>"), keep, QString());
        row("string entities resolved", "string", QStringLiteral("<m val=\"&lt;&amp;&#10;&#9;x\"/>"), keep,
            QStringLiteral("<&\n\tx"));
        // What a file cannot carry is what writing drops: reading drops it too.
        row("string without what a file cannot carry", "string",
            QStringLiteral("<m val=\"a&#1;b&#0;c&#xFFFE;d&#xD800;e\u0002f\"/>"), keep,
            QStringLiteral("abcdef"));
        // The row uses the trimming kind: spaces are removed when writing only, so padded text in
        // a file is read as it stands.
        row("string not trimmed", "trimmed", QStringLiteral("<m val=\" a \"/>"), keep, QStringLiteral(" a "));
        row("string first of two", "string", QStringLiteral("<m val=\"1\"/><m val=\"2\"/>"), keep,
            QStringLiteral("1"));
        // Only direct children of the current element are looked at, so an element of the same
        // name further down does not count.
        row("string not searched deeper", "string", QStringLiteral("<x><m val=\"deep\"/></x>"), keep, keep, false);
        row("bool 1", "bool", QStringLiteral("<m val=\"1\"/>"), false, true);
        row("bool true", "bool", QStringLiteral("<m val=\"true\"/>"), false, true);
        // Only "1" and "true" in lower case are true. The rows expecting false start from true, so
        // that a value merely kept would fail.
        row("bool TRUE", "bool", QStringLiteral("<m val=\"TRUE\"/>"), true, false);
        row("bool yes", "bool", QStringLiteral("<m val=\"yes\"/>"), true, false);
        row("bool no attribute", "bool", QStringLiteral("<m/>"), true, false);
        row("bool absent", "bool", QString(), true, true, false);
        // 1ffff needs 17 bits; the low 16 are ffff, so the value is cut and not rejected.
        row("ushort overflow keeps low bits", "ushort", QStringLiteral("<m val=\"1ffff\"/>"),
            QVariant::fromValue<quint16>(1), QVariant::fromValue<quint16>(0xffff));
        row("ushort upper case", "ushort", QStringLiteral("<m val=\"FF\"/>"), QVariant::fromValue<quint16>(1),
            QVariant::fromValue<quint16>(255));
        // Text that is no number gives 0 and replaces the old value of 1, while the element still
        // counts as found.
        row("ushort garbage", "ushort", QStringLiteral("<m val=\"zz\"/>"), QVariant::fromValue<quint16>(1),
            QVariant::fromValue<quint16>(0));
        // The digits have to be parsed as unsigned and then taken as signed: as a signed number
        // this value would be out of range.
        row("longlong all f", "longlong", QStringLiteral("<m val=\"ffffffffffffffff\"/>"),
            QVariant::fromValue<qint64>(0), QVariant::fromValue<qint64>(-1));
        row("longlong 2^40", "longlong", QStringLiteral("<m val=\"10000000000\"/>"),
            QVariant::fromValue<qint64>(0), QVariant::fromValue<qint64>(Q_INT64_C(1) << 40));
        row("longlong garbage", "longlong", QStringLiteral("<m val=\"xyz\"/>"), QVariant::fromValue<qint64>(5),
            QVariant::fromValue<qint64>(0));
        row("double", "double", QStringLiteral("<m val=\"12345.67\"/>"), 0.0, 12345.67);
        row("double old six digits", "double", QStringLiteral("<m val=\"12345.7\"/>"), 0.0, 12345.7);
        row("double exponent", "double", QStringLiteral("<m val=\"1.5e+06\"/>"), 0.0, 1.5e6);
        // Reading does not follow the locale. "1,5" is no number, so the result is 0, neither 1.5
        // nor the 7 from before.
        row("double comma is no decimal point", "double", QStringLiteral("<m val=\"1,5\"/>"), 7.0, 0.0);
        row("double absent attribute", "double", QStringLiteral("<m/>"), 7.0, 0.0);
        row("int", "int", QStringLiteral("<m val=\"-12\"/>"), 1, -12);
        // 2147483648 is one more than the largest int. Out of range gives 0, not the nearest
        // possible value, unlike the cut made for ushort.
        row("int out of range", "int", QStringLiteral("<m val=\"2147483648\"/>"), 1, 0);
        row("int trailing garbage", "int", QStringLiteral("<m val=\"12abc\"/>"), 1, 0);
        row("int absent", "int", QString(), 9, 9, false);
        row("ulonglong max", "ulonglong", QStringLiteral("<m val=\"18446744073709551615\"/>"),
            QVariant::fromValue<quint64>(0), QVariant::fromValue<quint64>(~quint64(0)));
        // A minus sign makes the text invalid for the unsigned kind, so the result is 0 and not a
        // wrapped value.
        row("ulonglong negative", "ulonglong", QStringLiteral("<m val=\"-1\"/>"), QVariant::fromValue<quint64>(3),
            QVariant::fromValue<quint64>(0));
        // The exclamation mark and the space are not Base64 characters and are skipped, leaving
        // aGVsbG8=, which is "hello".
        row("bytes skips foreign characters", "bytes", QStringLiteral("<m val=\"!aGVs bG8=\"/>"), QByteArray("x"),
            QByteArray("hello"));
        row("color with hash and capitals", "color", QStringLiteral("<m val=\"#00FF7f\"/>"), QColor(),
            QColor(0, 255, 127, 255));
        // With eight digits the last two are alpha, after the colour and not before it: 80 in hex
        // is 128.
        row("color alpha digits", "color", QStringLiteral("<m val=\"00ff7f80\"/>"), QColor(), QColor(0, 255, 127, 128));
        row("color alpha attribute", "color", QStringLiteral("<m val=\"ff0000\" alpha=\"128\" />"), QColor(),
            QColor(255, 0, 0, 128));
        // Both forms of alpha are present: 40 in hex would be 64, but the attribute's decimal 200
        // is used.
        row("color alpha attribute wins", "color", QStringLiteral("<m val=\"ff000040\" alpha=\"200\"/>"), QColor(),
            QColor(255, 0, 0, 200));
        // An alpha attribute that is no number counts as 0, so the colour becomes fully
        // transparent and not opaque.
        row("color bad alpha attribute", "color", QStringLiteral("<m val=\"ff0000\" alpha=\"x\"/>"), QColor(),
            QColor(255, 0, 0, 0));
        // An empty value means white, whereas in the next row a missing element keeps the colour
        // that was there.
        row("color empty is white", "color", QStringLiteral("<m val=\"\"/>"), QColor(1, 2, 3), QColor(Qt::white));
        row("color absent keeps", "color", QString(), QColor(1, 2, 3), QColor(1, 2, 3), false);
        const QDateTime moment(QDate(2024, 2, 29), QTime(13, 5, 7));
        row("datetime", "datetime", QStringLiteral("<m val=\"2024-02-29T13:05:07\"/>"), QDateTime(), moment);
        // Unlike strings and numbers, an empty or missing date leaves the old value in place,
        // although the element is reported as found.
        row("datetime empty keeps", "datetime", QStringLiteral("<m val=\"\"/>"), moment, moment);
        row("datetime no attribute keeps", "datetime", QStringLiteral("<m/>"), moment, moment);
        // The missing height becomes 0 and does not stay at 8: once the element is there, all its
        // parts are replaced.
        row("size one attribute", "size", QStringLiteral("<m width=\"3\"/>"), QSize(8, 8), QSize(3, 0));
        row("point", "point", QStringLiteral("<m x=\"-1\" y=\"2\"/>"), QPoint(), QPoint(-1, 2));
        row("pointf", "pointf", QStringLiteral("<m x=\"0.5\" y=\"bad\"/>"), QPointF(9, 9), QPointF(0.5, 0));
        row("rect zero size", "rect", QStringLiteral("<m x=\"10\" y=\"20\" width=\"0\" height=\"0\"/>"), QRect(),
            QRect(10, 20, 0, 0));
        row("rectf", "rectf", QStringLiteral("<m x=\"0.25\" y=\"-1.5\" width=\"2\" height=\"3\"/>"), QRectF(),
            QRectF(0.25, -1.5, 2, 3));
        // "a;;b;" has two empty parts, one in the middle and one at the end. Both are left out, so
        // an empty string cannot be an item.
        row("stringlist drops empty parts", "stringlist", QStringLiteral("<m val=\"a;;b;\"/>"),
            QStringList{QStringLiteral("x")}, QStringList{QStringLiteral("a"), QStringLiteral("b")});
        // Without the control characters the value is ";ab". They have to go before empty parts
        // are dropped, or the first part would be left as an empty item.
        row("stringlist without what a file cannot carry", "stringlist",
            QStringLiteral("<m val=\"&#1;;a&#2;b\"/>"), QStringList{QStringLiteral("x")},
            QStringList{QStringLiteral("ab")});
        row("stringlist empty", "stringlist", QStringLiteral("<m val=\"\"/>"), QStringList{QStringLiteral("x")},
            QStringList());
        // The two odd parts differ: "x" is no number and becomes 0, while the empty part is left
        // out, giving three numbers from four parts.
        row("intlist", "intlist", QStringLiteral("<m val=\"1;x;;3\"/>"), QVariant::fromValue(QList<int>{9}),
            QVariant::fromValue(QList<int>{1, 0, 3}));
    }

    void readRules()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QFETCH(QVariant, initial);
        QFETCH(QVariant, expected);
        QFETCH(bool, found);

        Probe probe;
        probe.kind = kind;
        probe.value = initial;
        // The line is set in a root of its own. Even an empty line gives a valid document, which
        // is how the rows for a missing element work.
        QVERIFY(probe.fromXmlString(QStringLiteral("<r>") + line + QStringLiteral("</r>"), QStringLiteral("r")));
        QCOMPARE(probe.found, found);
        QCOMPARE(describe(probe.value), describe(expected));
    }

    // What a writer puts out comes back unchanged, except what the form
    // cannot carry.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");

        // For values that come back unchanged, so the same value fills both the value and the
        // expected column.
        auto same = [](const char *name, const char *kind, const QVariant &value) {
            QTest::newRow(name) << QString::fromLatin1(kind) << value << value;
        };
        same("string specials", "string", QStringLiteral("&<\"'> &amp; %1"));
        // Holds a carriage return followed by a line feed, which a parser would turn into one line
        // feed if they were written raw.
        same("string line breaks and tabs", "string", QStringLiteral(" a\tb\r\nc \n"));
        same("double price", "double", 12345.67);
        same("double coordinate", "double", 2.2945012345678);
        // The smallest double above zero, which has very few significant bits and is easily lost
        // to 0.
        same("double tiny", "double", 5e-324);
        same("pointf", "pointf", QPointF(1.0 / 3, -2.0 / 7));
        same("rectf", "rectf", QRectF(0.1, 0.2, 1e10 / 3, 1e-9));
        // The smallest value has no positive counterpart, so handling the sign apart from the
        // digits would overflow. As a bit pattern it is 8 followed by fifteen zeros.
        same("longlong min", "longlong", QVariant::fromValue<qint64>(std::numeric_limits<qint64>::min()));
        same("color alpha", "color", QColor(10, 20, 30, 40));
        same("bytes", "bytes", QByteArray("\x00\x01\xfe\xff", 4));
        QTest::newRow("string control characters") << QStringLiteral("string")
                                                   << QVariant(QString::fromUtf16(u"a\u0007b\u001bc", 5))
                                                   << QVariant(QStringLiteral("abc"));
        QTest::newRow("color invalid reads white") << QStringLiteral("color") << QVariant(QColor())
                                                   << QVariant(QColor(Qt::white));
        // The items are joined to "a;;b;c", so the empty item disappears and the last one is split
        // in two: three items again, but not the same three.
        QTest::newRow("stringlist loses empty item and splits at ;")
            << QStringLiteral("stringlist")
            << QVariant(QStringList{QStringLiteral("a"), QString(), QStringLiteral("b;c")})
            << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    }

    void roundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);

        Probe writer;
        writer.kind = kind;
        writer.value = value;
        const QString xml = writer.toXmlString(QStringLiteral("r"), true);
        const QString error = wellFormednessError(xml);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // value is left unset, so map() starts from a default value and a right result can only
        // come from the text.
        Probe reader;
        reader.kind = kind;
        QVERIFY(reader.fromXmlString(xml, QStringLiteral("r")));
        QVERIFY(reader.found);
        QCOMPARE(describe(reader.value), describe(expected));
    }

    void blocksAndIndentation()
    {
        Outer outer;
        outer.name = QStringLiteral("o");
        outer.inner.number = 7;
        outer.inner.words.insert(QStringLiteral("b"), QStringLiteral("2"));
        outer.inner.leaves.append(leaf(1, QStringLiteral("deep")));
        // The keys go in unsorted. QMap orders them by character code, so the file has B, a&, b
        // and then the accented letter, whatever the order of insertion or the locale.
        outer.map.insert(QStringLiteral("b"), QStringLiteral("lower b"));
        outer.map.insert(QStringLiteral("\u00e9"), QStringLiteral("e acute"));
        outer.map.insert(QStringLiteral("B"), QStringLiteral("upper B"));
        outer.map.insert(QStringLiteral("a&"), QStringLiteral("<v>"));
        outer.named.append(leaf(2, QStringLiteral("n2")));
        outer.named.append(leaf(3, QStringLiteral("n3")));
        outer.unnamed.append(leaf(4, QStringLiteral("u4")));
        outer.after = QStringLiteral("end");

        // Every level indents by two spaces. Map entries repeat the name of the map as their tag,
        // list items are always OBJECT, and the item of the unnamed list stands directly between
        // the named block and "after".
        const QString expected = QStringLiteral(
            "<outer>\n"
            "  <name val=\"o\"/>\n"
            "  <inner>\n"
            "    <number val=\"7\"/>\n"
            "    <words>\n"
            "      <words key=\"b\" val=\"2\"/>\n"
            "    </words>\n"
            "    <leaves>\n"
            "      <OBJECT type=\"Leaf\">\n"
            "        <n val=\"1\"/>\n"
            "        <s val=\"deep\"/>\n"
            "      </OBJECT>\n"
            "    </leaves>\n"
            "  </inner>\n"
            "  <map>\n"
            "    <map key=\"B\" val=\"upper B\"/>\n"
            "    <map key=\"a&amp;\" val=\"&lt;v&gt;\"/>\n"
            "    <map key=\"b\" val=\"lower b\"/>\n"
            "    <map key=\"\u00e9\" val=\"e acute\"/>\n"
            "  </map>\n"
            "  <named>\n"
            "    <OBJECT type=\"Leaf\">\n"
            "      <n val=\"2\"/>\n"
            "      <s val=\"n2\"/>\n"
            "    </OBJECT>\n"
            "    <OBJECT type=\"Leaf\">\n"
            "      <n val=\"3\"/>\n"
            "      <s val=\"n3\"/>\n"
            "    </OBJECT>\n"
            "  </named>\n"
            "  <OBJECT type=\"Leaf\">\n"
            "    <n val=\"4\"/>\n"
            "    <s val=\"u4\"/>\n"
            "  </OBJECT>\n"
            "  <after val=\"end\"/>\n"
            "</outer>\n");
        QCOMPARE(outer.toXmlString(QStringLiteral("outer"), false), expected);

        Outer reread;
        QVERIFY(reread.fromXmlString(expected, QStringLiteral("outer")));
        // Writing again after reading gives the same text, which covers every member at once
        // without comparing them one by one.
        QCOMPARE(reread.toXmlString(QStringLiteral("outer"), false), expected);
        // The root has six child elements, and only the OBJECT one may end up in the unnamed list,
        // even though the list has no element of its own.
        QCOMPARE(reread.unnamed.size(), 1);
        QCOMPARE(static_cast<Leaf *>(reread.unnamed.at(0))->s, QStringLiteral("u4"));
        QCOMPARE(reread.after, QStringLiteral("end"));
    }

    void emptyBlocksWriteNothing()
    {
        Outer outer;
        // Empty maps and lists leave no trace, while single values and the nested object are
        // written even when they hold nothing.
        QCOMPARE(outer.toXmlString(QStringLiteral("outer"), false),
                 QStringLiteral("<outer>\n"
                                "  <name val=\"\"/>\n"
                                "  <inner>\n"
                                "    <number val=\"0\"/>\n"
                                "  </inner>\n"
                                "  <after val=\"\"/>\n"
                                "</outer>\n"));
    }

    // A missing nested element still runs the nested member list: single
    // values are kept, maps and lists emptied.
    void absentBlocks()
    {
        // Everything is filled first, so that each check below shows either that a value was kept
        // or that a container was emptied.
        Outer outer;
        outer.name = QStringLiteral("kept");
        outer.inner.number = 5;
        outer.inner.words.insert(QStringLiteral("k"), QStringLiteral("v"));
        outer.inner.leaves.append(leaf(1, QString()));
        outer.map.insert(QStringLiteral("k"), QStringLiteral("v"));
        outer.named.append(leaf(1, QString()));
        outer.unnamed.append(leaf(1, QString()));
        QVERIFY(outer.fromXmlString(QStringLiteral("<outer/>"), QStringLiteral("outer")));
        QCOMPARE(outer.name, QStringLiteral("kept"));
        QCOMPARE(outer.inner.number, 5);
        QVERIFY(outer.inner.words.isEmpty());
        QVERIFY(outer.inner.leaves.isEmpty());
        QVERIFY(outer.map.isEmpty());
        QVERIFY(outer.named.isEmpty());
        QVERIFY(outer.unnamed.isEmpty());
    }

    void stringMapReading()
    {
        Outer outer;
        // Must be gone afterwards: reading replaces the content of the map and does not add to it.
        outer.map.insert(QStringLiteral("old"), QStringLiteral("gone"));
        // The tag name of an entry does not matter and comments are skipped. The key "k" appears
        // twice and the later value wins; a missing key or val attribute counts as an empty
        // string.
        QVERIFY(outer.fromXmlString(QStringLiteral("<outer><map>"
                                                   "<map key=\"k\" val=\"first\"/>"
                                                   "<!-- not an entry -->"
                                                   "<other key=\"k\" val=\"second\"/>"
                                                   "<entry val=\"no key\"/>"
                                                   "<entry key=\"only key\"/>"
                                                   "<entry key=\"a&#1;\" val=\"b&#1;\"/>"
                                                   "</map></outer>"),
                                    QStringLiteral("outer")));
        QMap<QString, QString> expected;
        expected.insert(QStringLiteral("k"), QStringLiteral("second"));
        expected.insert(QString(), QStringLiteral("no key"));
        expected.insert(QStringLiteral("only key"), QString());
        // What a file cannot carry is dropped, as writing drops it.
        expected.insert(QStringLiteral("a"), QStringLiteral("b"));
        QCOMPARE(outer.map, expected);
    }

    void nestedReadingRestoresElement()
    {
        // "after" comes after a nested object, a map and lists: it is still
        // looked up under the root.
        Outer outer;
        // The wrong values sit inside the nested object and inside a list item. If the current
        // element were not put back after either, or if the search went deeper, one of them could
        // be read.
        QVERIFY(outer.fromXmlString(QStringLiteral("<outer><inner><after val=\"wrong\"/></inner>"
                                                   "<map><map key=\"a\" val=\"b\"/></map>"
                                                   "<named><OBJECT type=\"Leaf\"><after val=\"wrong\"/></OBJECT></named>"
                                                   "<after val=\"right\"/></outer>"),
                                    QStringLiteral("outer")));
        QCOMPARE(outer.after, QStringLiteral("right"));
        QCOMPARE(outer.named.size(), 1);
    }

    void listItemsAreAnyChildElement()
    {
        Outer outer;
        // An item is recognised by being an element, whatever its tag; its type attribute selects
        // the class. Text and comments between items are passed over.
        QVERIFY(outer.fromXmlString(QStringLiteral("<outer><named>"
                                                   "<ITEM type=\"Leaf\"><n val=\"1\"/></ITEM>"
                                                   "text between"
                                                   "<!-- comment -->"
                                                   "<OBJECT type=\"Leaf\"><n val=\"2\"/></OBJECT>"
                                                   "</named></outer>"),
                                    QStringLiteral("outer")));
        QCOMPARE(outer.named.size(), 2);
        QCOMPARE(static_cast<Leaf *>(outer.named.at(0))->n, 1);
        QCOMPARE(static_cast<Leaf *>(outer.named.at(1))->n, 2);
    }

    void explicitElementAndLookupHelpers()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<r><a val=\"A\"/><b val=\"B\"/></r>")));
        const QDomElement root = document.documentElement();
        // A context built from an element is in reading mode, and that element is where names are
        // looked up.
        XmlMappingContext reading(root);

        QString value;
        // An element passed explicitly takes the place of the lookup by name: the name says "a",
        // but the value comes from "b".
        QVERIFY(XmlMapping::mapString(&reading, QStringLiteral("a"), &value, root.firstChildElement(QStringLiteral("b"))));
        QCOMPARE(value, QStringLiteral("B"));
        // An empty name means the current element itself, which is how a list without a name reads
        // from its parent.
        QCOMPARE(XmlMapping::childElement(&reading, QString()).tagName(), QStringLiteral("r"));
        QCOMPARE(XmlMapping::childElement(&reading, QStringLiteral("a")).attribute(QStringLiteral("val")),
                 QStringLiteral("A"));
        QVERIFY(XmlMapping::childElement(&reading, QStringLiteral("c")).isNull());
        QVERIFY(XmlMapping::hasChildElement(&reading, QStringLiteral("b")));
        QVERIFY(!XmlMapping::hasChildElement(&reading, QStringLiteral("c")));
        // Escaping is for writing only. When reading, the parser has already resolved the
        // entities, so the text passes through unchanged.
        QCOMPARE(XmlMapping::escapeForContext(&reading, QStringLiteral("<&>")), QStringLiteral("<&>"));

        // The braces are needed: with round brackets this line would declare a function and not a
        // variable.
        XmlMappingContext nullElement{QDomElement()};
        QVERIFY(XmlMapping::childElement(&nullElement, QStringLiteral("a")).isNull());
        // With no element to search, the lookup fails quietly and returns false, as for any
        // missing element.
        QVERIFY(!XmlMapping::mapString(&nullElement, QStringLiteral("a"), &value));

        QString text;
        XmlMappingContext writing;
        // Puts the context in writing mode with text as its target. There are no elements to look
        // up in this mode, so hasChildElement() has to say no.
        writing.openString(&text, false);
        QVERIFY(!XmlMapping::hasChildElement(&writing, QStringLiteral("a")));
        QCOMPARE(XmlMapping::escapeForContext(&writing, QStringLiteral("<&>")), QStringLiteral("&lt;&amp;&gt;"));
        QCOMPARE(XmlMapping::objectTag, QStringLiteral("OBJECT"));
    }

    // Every text-bearing form, filled with characters that break a file when
    // written raw: the written text must pass a strict reader, and read back
    // as the text minus what XML cannot carry.
    void hostileTextStaysWellFormed()
    {
        QString hostile = QStringLiteral("a\tb\nc\rd&<>\"'");
        // Adds all control characters from 1 to 31. Of these only tab, line feed and carriage
        // return may stand in XML, which is why carried has those three after the quotes.
        for (ushort c = 1; c < 0x20; ++c)
            hostile += QChar(c);
        // The character that follows is no low surrogate, so this one stays alone and has to be
        // dropped.
        hostile += QChar(0xd800);
        hostile += QChar(0xfffe);
        hostile += QStringLiteral("\U0001F600 end");
        const QString carried = QStringLiteral("a\tb\nc\rd&<>\"'\t\n\r\U0001F600 end");

        Outer outer;
        outer.name = hostile;
        // Used as key and value, since both are attributes and both need the same treatment.
        outer.map.insert(hostile, hostile);
        outer.named.append(leaf(1, hostile));
        const QString xml = outer.toXmlString(QStringLiteral("outer"), true);
        const QString error = wellFormednessError(xml);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The three references stand side by side only in the part made by the loop, where the
        // characters 11 and 12 between line feed and carriage return have been dropped.
        QVERIFY(xml.contains(QLatin1String("&#9;&#10;&#13;")));

        Outer reread;
        QVERIFY(reread.fromXmlString(xml, QStringLiteral("outer")));
        QCOMPARE(reread.name, carried);
        // value() returns an empty string for an unknown key, so this checks the key as well as
        // the text stored under it.
        QCOMPARE(reread.map.value(carried), carried);
        QCOMPARE(static_cast<Leaf *>(reread.named.at(0))->s, carried);
    }

    void stringListSurvivesWithoutControlCharacters()
    {
        Probe writer;
        writer.kind = QStringLiteral("stringlist");
        // The list is joined into one string before it is written, so its items need the same
        // cleaning and escaping as a plain string.
        writer.value = QStringList{QStringLiteral("x\u0002y"), QStringLiteral("<z>")};
        const QString xml = writer.toXmlString(QStringLiteral("r"), true);
        QVERIFY(wellFormednessError(xml).isEmpty());
        Probe reader;
        reader.kind = writer.kind;
        QVERIFY(reader.fromXmlString(xml, QStringLiteral("r")));
        QCOMPARE(reader.value.toStringList(), (QStringList{QStringLiteral("xy"), QStringLiteral("<z>")}));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_XmlElementForms)
#include "tst_xmlelementforms.moc"
