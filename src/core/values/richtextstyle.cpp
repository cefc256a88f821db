/*
 * Turns a stored text style into CSS, a QFont or XML, and resolves font family names against the
 * installed fonts. A stored name is percent-decoded, searched for variant words, stripped of them
 * and, on request, looked up in a table keyed by lower-case base name. The table is built on the
 * first lookup and kept for the life of the process, so fonts installed later are not seen. The
 * CSS writers escape the family name before it enters a declaration, and any new writer must do
 * the same.
 */
#include "core/values/richtextstyle.h"

#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/xmlmappingcontext.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {

// These names serve both as CSS and HTML values and as the stored XML form, so changing one also
// changes what saved pages mean.
const QString AlignLeft = QStringLiteral("left");
const QString AlignRight = QStringLiteral("right");
const QString AlignCenter = QStringLiteral("center");
const QString AlignJustify = QStringLiteral("justify");

// " Italic", " Bold" or " SemiBold" in any letter case.
bool namesVariant(const QString &family)
{
    // The leading space matters: a family whose name merely begins with "Bold" is not taken for a
    // variant.
    return family.contains(QLatin1String(" Italic"), Qt::CaseInsensitive)
           || family.contains(QLatin1String(" Bold"), Qt::CaseInsensitive)
           || family.contains(QLatin1String(" SemiBold"), Qt::CaseInsensitive);
}

// A family name as it may stand in a declaration, quoted or not: a stored
// name (a crafted page, or one typed into the font box) that holds a quote,
// a back-slash, a semicolon, a brace or an angle bracket would end the
// string or the declaration and add others; such characters, and control
// characters, are written as CSS escapes, which name the same family.
QString cssFamilyText(const QString &family)
{
    static const QString special = QStringLiteral("'\"\\;{}<>");
    QString text;
    text.reserve(family.size());
    for (const QChar c : family) {
        // The space after the hexadecimal code ends the escape. Without it a following hex digit
        // would be read as part of the code: O'Brien becomes O\27 Brien, where the B would
        // otherwise be swallowed.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || special.contains(c))
            text += QLatin1Char('\\') + QString::number(c.unicode(), 16) + QLatin1Char(' ');
        else
            text += c;
    }
    return text;
}

// Of the installed families that share one base name, the one most likely
// to be the plain face: the family registered last, passed over while it
// names a variant (at most five times).
QString preferredFamily(const QStringList &familiesInDatabaseOrder)
{
    // The list is reversed so that the last registered family comes first. For "Lora", "Lora Bold"
    // the candidates are "Lora Bold", "Lora"; the first pass removes the former and "Lora" is
    // returned. The input must not be empty, since first() needs an element.
    QStringList candidates;
    for (auto it = familiesInDatabaseOrder.crbegin(); it != familiesInDatabaseOrder.crend(); ++it)
        candidates.append(*it);
    // Stopping at one candidate keeps a family that exists only as variants resolvable.
    for (int pass = 0; pass < 5 && candidates.size() > 1; ++pass) {
        for (int i = 0; i < candidates.size(); ++i) {
            if (namesVariant(candidates.at(i))) {
                candidates.removeAt(i);
                // One removal per pass: the indices after the removed entry have shifted, so the
                // scan starts afresh.
                break;
            }
        }
    }
    return candidates.first();
}

// Lower-case base name to installed family, read from the font database.
QHash<QString, QString> buildFamilyResolutionTable()
{
    QHash<QString, QStringList> familiesByKey;
    const QStringList families = QFontDatabase().families();
    for (QString family : families) {
        if (family.endsWith(QLatin1Char(' ')))
            family.chop(1);
        const QString key = RichTextStyle::stripFontVariant(family).toLower();
        // A key comes into being together with its first family, so no list handed to
        // preferredFamily is empty.
        familiesByKey[key].append(family);
    }
    QHash<QString, QString> table;
    for (auto it = familiesByKey.cbegin(); it != familiesByKey.cend(); ++it)
        table.insert(it.key(), preferredFamily(it.value()));
    return table;
}

// Built once; text images resolve families in the publishing thread too, so
// the table is made by a thread-safe static initialisation.
const QHash<QString, QString> &familyResolutionTable()
{
    static const QHash<QString, QString> table = buildFamilyResolutionTable();
    return table;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "%" and two hexadecimal digits give that byte; anything else stays.
QByteArray percentDecoded(const QByteArray &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // A "%" too near the end to have two digits after it is copied as it is. "Open%20Sans"
        // gives "Open Sans"; decoding is done once, so "%2520" gives "%20" and not a space.
        if (text.at(i) == '%' && i + 2 < text.size() && isHexDigit(text.at(i + 1))
            && isHexDigit(text.at(i + 2))) {
            bytes.append(char(text.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else {
            bytes.append(text.at(i));
        }
    }
    return bytes;
}

} // namespace

RichTextStyle::RichTextStyle()
    : m_color(QColor(Qt::black))
    , m_family(QStringLiteral("Arial"))
{
}

RichTextStyle::~RichTextStyle() = default;

void RichTextStyle::setFontSize(double size)
{
    // Written as a negation so that NaN, for which every comparison is false, also ends up at the
    // minimum.
    if (!(size >= minimumFontSize()))
        size = minimumFontSize();
    // The upper bound is applied before the conversion, because converting a double beyond the
    // range of int is undefined. 12.7 is stored as 12.
    m_size = int(qMin(size, double(INT_MAX)));
}

void RichTextStyle::applyToFont(QFont &font) const
{
    font.setFamily(m_family);
    font.setPixelSize(m_size);
    font.setWeight(m_bold ? QFont::Bold : QFont::Normal);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
}

QString RichTextStyle::alignmentName() const
{
    return alignmentName(m_alignment);
}

QString RichTextStyle::alignmentCss() const
{
    return QLatin1String("text-align:") + alignmentName() + QLatin1Char(';');
}

QString RichTextStyle::toCss(bool quoted) const
{
    // Copies, because cssFontFamily may switch them on while the style itself must stay unchanged.
    // The call has to come before the weight is written: a family "Lora Bold" gives
    // font-weight:bold even when m_bold is false.
    bool bold = m_bold;
    bool italic = m_italic;
    const QString family = cssFontFamily(m_family, &bold, &italic, quoted);

    // The normal weight is spelled out too, so that a bold weight from an enclosing element is not
    // inherited.
    QString css = bold ? QStringLiteral("font-weight:bold;") : QStringLiteral("font-weight:normal;");
    if (italic)
        css += QLatin1String("font-style:italic;");
    if (m_underline)
        css += QLatin1String("text-decoration:underline;");
    css += QLatin1String("font-size:") + QString::number(m_size) + QLatin1String("px;");
    css += QLatin1String("color:") + HtmlCssHelpers::rgbaText(m_color.color()) + QLatin1Char(';');
    css += QLatin1String("font-family:") + family + QLatin1Char(';');
    return css;
}

QString RichTextStyle::toPlainCss() const
{
    QString css;
    // A numeric weight of 0 or more takes precedence over the bold flag; -1 means that none is
    // set.
    if (m_fontWeight >= 0)
        css += QLatin1String("font-weight:") + QString::number(m_fontWeight) + QLatin1Char(';');
    else if (m_bold)
        css += QLatin1String("font-weight:bold;");
    if (m_italic)
        css += QLatin1String("font-style:italic;");
    if (m_underline)
        css += QLatin1String("text-decoration:underline;");
    css += QLatin1String("font-size:") + QString::number(m_size) + QLatin1String("px;");
    css += QLatin1String("color:") + HtmlCssHelpers::rgbaText(m_color.color()) + QLatin1Char(';');
    // An invalid background colour means no background, so the declaration is left out.
    if (m_backgroundColor.isValid()) {
        css += QLatin1String("background-color:")
               + HtmlCssHelpers::rgbaText(m_backgroundColor.color()) + QLatin1Char(';');
    }
    css += QLatin1String("font-family:") + cssFamilyText(m_family) + QLatin1Char(';');
    return css;
}

QString RichTextStyle::alignmentName(int alignment)
{
    // The test for -1 must come first: -1 has all bits set and would otherwise pass the centre
    // test below.
    if (alignment == -1 || alignment == Qt::AlignLeft)
        return AlignLeft;
    // Centre is tested as a flag, so Qt::AlignCenter, 132, also matches through its bit 4; the
    // other alignments must match exactly.
    if (alignment & Qt::AlignHCenter)
        return AlignCenter;
    if (alignment == Qt::AlignRight)
        return AlignRight;
    if (alignment == Qt::AlignJustify)
        return AlignJustify;
    return QString();
}

QString RichTextStyle::divisionTag(int alignment)
{
    // An unset alignment gets a plain division that inherits its alignment, although alignmentName
    // would call it left.
    if (alignment == -1)
        return QStringLiteral("<div>");
    const QString name = alignmentName(alignment);
    if (name.isEmpty())
        return QString();
    return QLatin1String("<div align=\"") + name + QLatin1String("\">");
}

QString RichTextStyle::stripFontVariant(const QString &name)
{
    // The entries are removed in this order, ignoring case and wherever they occur. "Roboto
    // SemiBold Italic 12" loses " Italic", then " SemiBold", and the size pattern takes " 12",
    // leaving "Roboto".
    static const char *const variants[] = {" Bold", " Italic", " SemiBold", "-Regular",
                                           " Regular", " Bold", " Italic"};
    // The pattern needs a space before the number, so digits attached to a word stay in the name.
    static const QRegularExpression pointSize(QStringLiteral(" [0-9]+[\\.0-9]*"));

    QString stripped = name;
    for (const char *variant : variants)
        stripped.remove(QLatin1String(variant), Qt::CaseInsensitive);
    // Most names hold no size: the pattern is matched only where one may be.
    const auto hasDigit = std::any_of(stripped.cbegin(), stripped.cend(),
                                      [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (hasDigit)
        stripped.remove(pointSize);
    return stripped;
}

QStringList RichTextStyle::availableFontFamilies()
{
    static QStringList families;
    // The list is filled on the first call and then reused; while it is empty, the next call asks
    // the font database again.
    if (families.isEmpty()) {
        const QStringList installed = QFontDatabase().families();
        QStringList list;
        for (const QString &family : installed) {
            const QString base = stripFontVariant(family);
            if (!list.contains(base))
                list.append(base);
        }
        for (QString &family : list)
            family = family.trimmed();
        families = list;
    }
    return families;
}

QString RichTextStyle::installedFamily(const QString &name)
{
    // The table holds base names only, so the caller strips variant words first, as
    // parseFontFamily does.
    return familyResolutionTable().value(name.toLower());
}

QString RichTextStyle::parseFontFamily(const QString &name, bool *bold, bool *italic, bool resolve)
{
    QByteArray bytes = percentDecoded(name.toUtf8());
    // A decoded zero byte ends the name: "Arial%00x" is read as "Arial".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // The stored names are percent-encoded UTF-8.
    QString family = QString::fromUtf8(bytes);

    // The variant words must be read before stripFontVariant removes them below.
    if (bold
        && (family.contains(QLatin1String(" Bold"), Qt::CaseInsensitive)
            || family.contains(QLatin1String(" SemiBold"), Qt::CaseInsensitive))) {
        *bold = true;
    }
    if (italic && family.contains(QLatin1String(" Italic")))
        *italic = true;

    family = stripFontVariant(family);
    return resolve ? installedFamily(family) : family;
}

QString RichTextStyle::genericFamily(const QString &family)
{
    // The order of the tests decides names that hold several words. "DejaVu Sans Mono" is
    // monospace because "mono" is tried before "sans", and "MS Sans Serif" is sans-serif because
    // "sans" is tried before "serif".
    const QString name = family.toLower();
    static const char *const monospace[] = {"mono", "courier", "consol", "typewriter"};
    for (const char *word : monospace) {
        if (name.contains(QLatin1String(word)))
            return QStringLiteral("monospace");
    }
    if (name.contains(QLatin1String("sans")))
        return QStringLiteral("sans-serif");
    static const char *const serif[] = {"serif", "times", "georgia", "garamond", "palatino",
                                        "roman", "antiqua", "cambria", "baskerville", "bodoni"};
    for (const char *word : serif) {
        if (name.contains(QLatin1String(word)))
            return QStringLiteral("serif");
    }
    return QStringLiteral("sans-serif");
}

QString RichTextStyle::cssFontFamily(const QString &name, bool *bold, bool *italic, bool quoted)
{
    // A face the visitor's computer (or, in the editor, this one) lacks is
    // replaced by its generic kind, as the editor's text field replaces it
    // while the text is edited, not by the browser's default serif face.
    const QString stated = stripFontVariant(parseFontFamily(name, nullptr, nullptr, false));
    const QString generic = QLatin1Char(',') + genericFamily(stated);
    const QString family = parseFontFamily(name, bold, italic, quoted);
    // A family not installed here is still named, since the visitor's computer may have it.
    if (quoted && family.isEmpty())
        return QLatin1Char('\'') + cssFamilyText(stated) + QLatin1Char('\'') + generic;
    // Without quotes a name of several words is given in two spellings, with and without spaces:
    // "Open%20Sans" becomes Open Sans,OpenSans,sans-serif. A single word falls through to the
    // quoted form below, as in 'Arial',sans-serif.
    if (!quoted && family.contains(QLatin1Char(' '))) {
        return cssFamilyText(family) + QLatin1Char(',')
               + cssFamilyText(family.simplified().remove(QLatin1Char(' '))) + generic;
    }
    return QLatin1Char('\'') + cssFamilyText(family) + QLatin1Char('\'') + generic;
}

void RichTextStyle::fillFontSizeCombo(QComboBox *combo, int minSize, int maxSize)
{
    if (!combo)
        return;
    static const int largeSizes[] = {36, 40, 44, 48, 54, 60, 63, 72, 84, 96};
    QList<int> sizes;
    for (int size = 8; size <= 28; ++size)
        sizes.append(size);
    for (int size : largeSizes)
        sizes.append(size);

    // The first item added to the emptied box becomes current, and Qt then emits
    // currentIndexChanged unless the caller has blocked signals.
    combo->clear();
    for (int size : qAsConst(sizes)) {
        // Both bounds are inclusive: 20 and 40 leave 20 to 28, 36 and 40.
        if (minSize >= 0 && size < minSize)
            continue;
        if (maxSize >= 0 && size > maxSize)
            continue;
        combo->addItem(QString::number(size), double(size));
    }
}

void RichTextStyle::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("family"), &m_family);
    mapObject(ctx, QStringLiteral("color"), &m_color);
    mapObject(ctx, QStringLiteral("bg-color"), &m_backgroundColor);
    mapBool(ctx, QStringLiteral("bold"), &m_bold);
    mapBool(ctx, QStringLiteral("italic"), &m_italic);
    mapBool(ctx, QStringLiteral("underline"), &m_underline);
    mapInt(ctx, QStringLiteral("f_weight"), &m_fontWeight);
    mapInt(ctx, QStringLiteral("size"), &m_size);

    const QString alignKey = QStringLiteral("align");
    if (ctx->isWriting()) {
        // An unset alignment renders as left, so it is stored as left.
        QString name = AlignLeft;
        // The flag tests below would all succeed for -1, so the unset value is kept away from
        // them. Flags combined with a vertical alignment are still recognised: 130 holds the bit
        // of AlignRight and is written as "right".
        if (m_alignment != -1) {
            if (m_alignment & Qt::AlignHCenter)
                name = AlignCenter;
            else if (m_alignment & Qt::AlignRight)
                name = AlignRight;
            else if (m_alignment & Qt::AlignJustify)
                name = AlignJustify;
        }
        mapString(ctx, alignKey, &name);
        return;
    }
    QString name;
    mapString(ctx, alignKey, &name);
    // Numeric texts are accepted beside the names: 4, 2 and 8 are Qt's flag values, and 68
    // contains the centre bit 4. Any other text, an empty one included, gives left, so an unset
    // alignment comes back as Qt::AlignLeft after saving and loading.
    if (name == AlignCenter || name == QLatin1String("68") || name == QLatin1String("4"))
        m_alignment = Qt::AlignHCenter;
    else if (name == AlignRight || name == QLatin1String("2"))
        m_alignment = Qt::AlignRight;
    else if (name == AlignJustify || name == QLatin1String("8"))
        m_alignment = Qt::AlignJustify;
    else
        m_alignment = Qt::AlignLeft;
}
