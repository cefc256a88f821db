/*
 * Holds one typed style value and turns it into text for XML, text for display and CSS values. The
 * type number decides how the value is read in each of them, so a new type has to be handled in
 * every switch. Picture values go through one chain: imageValueText() vets the path, imageSize()
 * picks the box, and imageFilePath() names the scaled copy and, when asked for an absolute
 * address, makes it in the cache folder.
 */
#include "shop/look/psexposableproperty.h"

#include "core/foundation/storedfilewriter.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/webproject.h"
#include "shop/components/prestashopsynchronizer.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

namespace {

// The style names' translations are looked up under this context, so changing it loses them.
const char TranslationContext[] = "PSExposableProperty";

// Accepts a real QColor as well as text such as "#ff8000", the form xmlSerialize() reads. Text
// that names no colour gives an invalid QColor, which callers have to check for.
QColor colorOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>();
    return QColor(value.toString());
}

// An option that is unset or holds another kind of range gives a default-constructed pair instead
// of a converted one.
template<class Pair>
Pair rangeOf(const QVariant &option)
{
    return option.userType() == qMetaTypeId<Pair>() ? option.value<Pair>() : Pair();
}

} // namespace

PSExposableProperty::PSExposableProperty(int type, const QString &name, const QVariant &value)
    : m_type(type)
    , m_name(name)
    , m_value(value)
{
    // Runs for each property built with this constructor; registering a type again just finds the
    // same id.
    qRegisterMetaType<Style>("PSExposableProperty::Style");
    qRegisterMetaType<Styles>("PSExposableProperty::Styles");
    qRegisterMetaType<PairIntInt>("PSExposableProperty::PairIntInt");
    qRegisterMetaType<PairRealReal>("PSExposableProperty::PairRealReal");
    qRegisterMetaType<PairLongLongLongLong>("PSExposableProperty::PairLongLongLongLong");
    qRegisterMetaType<PairULongLongULongLong>("PSExposableProperty::PairULongLongULongLong");
}

PSExposableProperty::PairIntInt PSExposableProperty::intRange() const
{
    return rangeOf<PairIntInt>(m_editorOption);
}

PSExposableProperty::PairRealReal PSExposableProperty::realRange() const
{
    return rangeOf<PairRealReal>(m_editorOption);
}

PSExposableProperty::PairLongLongLongLong PSExposableProperty::longLongRange() const
{
    return rangeOf<PairLongLongLongLong>(m_editorOption);
}

PSExposableProperty::PairULongLongULongLong PSExposableProperty::uLongLongRange() const
{
    return rangeOf<PairULongLongULongLong>(m_editorOption);
}

// The four kinds of range share m_editorOption, so setting one replaces any other. After
// setIntRange(), realRange() returns a default pair.
void PSExposableProperty::setIntRange(const PairIntInt &range)
{
    m_editorOption = QVariant::fromValue(range);
}

void PSExposableProperty::setRealRange(const PairRealReal &range)
{
    m_editorOption = QVariant::fromValue(range);
}

void PSExposableProperty::setLongLongRange(const PairLongLongLongLong &range)
{
    m_editorOption = QVariant::fromValue(range);
}

void PSExposableProperty::setULongLongRange(const PairULongLongULongLong &range)
{
    m_editorOption = QVariant::fromValue(range);
}

// Gives the text stored in XML. It is empty for a null value, an invalid colour or an unknown
// type, and xmlSerialize() then writes no value at all.
QString PSExposableProperty::valueText() const
{
    // Depends on the order of the type numbers: one placed after TypeImage would have its value
    // dropped here.
    if (m_type <= TypeInvalid || m_type > TypeImage || m_value.isNull())
        return QString();
    if (!m_value.canConvert<QString>()) {
        qWarning("%s: Can not convert to to string", Q_FUNC_INFO);
        return QString();
    }
    switch (m_type) {
    case TypeInt:
    case TypeStyles:
        return QString::number(m_value.toInt());
    case TypeReal:
        // Keeps six significant digits, so 0.1234567 is stored as 0.123457 and 1234567 as
        // 1.23457e+06.
        return QString::number(m_value.toDouble(), 'g', 6);
    case TypeLongLong:
        return QString::number(m_value.toLongLong());
    case TypeULongLong:
        return QString::number(m_value.toULongLong());
    case TypeColor: {
        const QColor colour = colorOf(m_value);
        return colour.isValid() ? colour.name() : QString();
    }
    default:
        return m_value.toString();
    }
}

// One method both reads and writes, as the context says. The type is mapped first because reading
// the value depends on it. The editor option is not part of the record.
void PSExposableProperty::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("type"), &m_type);
    mapString(ctx, QStringLiteral("name"), &m_name);
    if (ctx->isWriting()) {
        QString text = valueText();
        if (!text.isEmpty())
            mapString(ctx, QStringLiteral("value"), &text);
        return;
    }

    QString text;
    mapString(ctx, QStringLiteral("value"), &text);
    // Text that is no number reads as 0, since toInt() and its kin return 0 on failure: both an
    // empty text and "12px" give 0.
    switch (m_type) {
    case TypeInvalid:
        m_value = QVariant();
        break;
    case TypeInt:
    case TypeStyles:
        m_value = text.toInt();
        break;
    case TypeReal:
        m_value = text.toDouble();
        break;
    case TypeLongLong:
        m_value = text.toLongLong();
        break;
    case TypeULongLong:
        m_value = text.toULongLong();
        break;
    case TypeColor:
        m_value = QColor(text);
        break;
    case TypeString:
    case TypeChoice:
    case TypeFont:
    case TypeImage:
        m_value = text;
        break;
    default:
        // A type this version does not know keeps what it holds.
        break;
    }
}

// Differs from valueText() in that styles are spelled out as names, an invalid type shows as NaN,
// and a null number shows as 0 instead of nothing.
QString PSExposableProperty::displayText() const
{
    switch (m_type) {
    case TypeInvalid:
        return QStringLiteral("NaN");
    case TypeInt:
        return QString::number(m_value.toInt());
    case TypeLongLong:
        return QString::number(m_value.toLongLong());
    case TypeULongLong:
        return QString::number(m_value.toULongLong());
    case TypeReal:
        return QString::number(m_value.toDouble(), 'g', 6);
    case TypeColor: {
        const QColor colour = colorOf(m_value);
        return colour.isValid() ? colour.name() : QString();
    }
    case TypeStyles:
        return styleNames(Styles(m_value.toInt())).join(QStringLiteral(", "));
    case TypeString:
    case TypeChoice:
    case TypeFont:
    case TypeImage:
        return m_value.toString();
    default:
        return QString();
    }
}

// Entries are keyed by the property's own name, except that styles use the fixed keys weight,
// style and decoration. The map is empty when there is nothing to set, as for real and 64-bit
// types, an invalid colour or a picture that can't be had.
QMap<QString, QString> PSExposableProperty::cssValues(int component, bool preview) const
{
    QMap<QString, QString> values;
    switch (m_type) {
    case TypeInt:
        values.insert(m_name, QStringLiteral("%1px").arg(m_value.toInt()));
        break;
    case TypeColor: {
        const QColor colour = colorOf(m_value);
        // For #ff8000 this gives "rgb( 255, 128, 0 )"; any alpha is left out.
        if (colour.isValid())
            values.insert(m_name, QStringLiteral("rgb( %1, %2, %3 )")
                                      .arg(colour.red())
                                      .arg(colour.green())
                                      .arg(colour.blue()));
        break;
    }
    case TypeStyles: {
        // Only flags that are set produce an entry, so plain text adds none. Underline with
        // LineThrough gives the single decoration "underline line-through".
        const Styles styles(m_value.toInt());
        if (styles.testFlag(Bold))
            values.insert(QStringLiteral("weight"), QStringLiteral("bold"));
        if (styles.testFlag(Italic))
            values.insert(QStringLiteral("style"), QStringLiteral("italic"));
        QStringList decoration;
        if (styles.testFlag(Overline))
            decoration << QStringLiteral("overline");
        if (styles.testFlag(Underline))
            decoration << QStringLiteral("underline");
        if (styles.testFlag(LineThrough))
            decoration << QStringLiteral("line-through");
        if (!decoration.isEmpty())
            values.insert(QStringLiteral("decoration"), decoration.join(QLatin1Char(' ')));
        break;
    }
    case TypeString:
    case TypeChoice:
        values.insert(m_name, m_value.toString());
        break;
    case TypeFont: {
        const QString family = m_value.toString();
        // A family name with a space is quoted, as in 'Courier New', while Georgia stays bare.
        values.insert(m_name, family.contains(QLatin1Char(' ')) ? QStringLiteral("'%1'").arg(family)
                                                                : family);
        break;
    }
    case TypeImage: {
        // Without a usable value there is no picture to name.
        if (imageValueText(*this).isEmpty())
            break;
        // Outside the preview only the relative address is named; this path neither makes the
        // scaled copy nor checks for it.
        if (!preview) {
            values.insert(m_name,
                          QStringLiteral("url( '%1' )").arg(imageFilePath(component, *this, false)));
            break;
        }
        // The absolute form makes the scaled copy if needed and returns a file URL, or nothing on
        // failure, hence the change back to a local path.
        const QString path = QUrl(imageFilePath(component, *this, true)).toLocalFile();
        if (path.isEmpty() || !QFileInfo::exists(path))
            break;
        const QImage image(path);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (image.isNull() || !image.save(&buffer, "PNG", 100))
            break;
        // The picture is embedded in the style itself, so the shop's page does not have to load a
        // local file.
        values.insert(m_name, QStringLiteral("url( data:image/png;base64,%1 )")
                                  .arg(QString::fromLatin1(png.toBase64())));
        break;
    }
    default:
        break;
    }
    return values;
}

// Takes a single flag; a combination cast to Style matches no case and gives an empty name.
QString PSExposableProperty::styleName(Style style)
{
    switch (style) {
    case Normal:
        return QCoreApplication::translate(TranslationContext, "Normal");
    case Bold:
        return QCoreApplication::translate(TranslationContext, "Bold");
    case Italic:
        return QCoreApplication::translate(TranslationContext, "Italic");
    case Underline:
        return QCoreApplication::translate(TranslationContext, "Underline");
    case Overline:
        return QCoreApplication::translate(TranslationContext, "Overline");
    case LineThrough:
        return QCoreApplication::translate(TranslationContext, "Line-through");
    }
    return QString();
}

QStringList PSExposableProperty::styleNames(Styles styles)
{
    QStringList names;
    // The names come in this fixed order whatever order the flags were set in, and Normal stands
    // in only when none of them is set.
    for (const Style style : {Bold, Italic, Underline, Overline, LineThrough}) {
        if (styles.testFlag(style))
            names << styleName(style);
    }
    if (names.isEmpty())
        names << styleName(Normal);
    return names;
}

// The box in pixels that a component's picture is scaled to cover. It is also part of the copy's
// file name, so changing a size here leads to new copies under new names.
QSize PSExposableProperty::imageSize(int component, const PSExposableProperty &property)
{
    switch (component) {
    case 0:
        return QSize(26, 26);
    case 1:
    case 2:
        return QSize(15, 15);
    case 3:
        return property.name() == QLatin1String("arrowImage") ? QSize(4, 7) : QSize(26, 26);
    default:
        return QSize(-1, -1);
    }
}

// Returns the value only if it is a relative path with forward slashes that does not climb out of
// its folder, and an empty text otherwise. "icons/cart.png" passes; "/cart.png", "C:/cart.png" and
// "../cart.png" do not. Whole segments are compared with "..", so "a..b.png" passes too.
QString PSExposableProperty::imageValueText(const PSExposableProperty &property)
{
    const QString text = property.value().toString();
    if (text.isEmpty() || QDir::isAbsolutePath(text) || text.startsWith(QLatin1Char('/'))
        || text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char(':')))
        return QString();
    const QStringList segments = text.split(QLatin1Char('/'));
    if (segments.contains(QStringLiteral("..")))
        return QString();
    return text;
}

// With absolute false it only composes a name and touches no file: "icons/cart.png" for component
// 0 gives "ps-images/26x26-icons_cart.png". With absolute true it also makes sure the copy exists
// and returns its file URL, or an empty text when there is no open site, no cache folder or no
// readable picture.
QString PSExposableProperty::imageFilePath(int component, const PSExposableProperty &property,
                                           bool absolute)
{
    const QSize size = imageSize(component, property);
    const QString text = imageValueText(property);
    // One flat folder of copies: a sub-folder of the images folder becomes
    // part of the copy's name.
    QString flatName = text;
    flatName.replace(QLatin1Char('/'), QLatin1Char('_'));
    // The file's name is filled in last, so a "%1" inside it is not taken for a placeholder.
    const QString name =
        QStringLiteral("%1x%2-%3").arg(size.width()).arg(size.height()).arg(flatName);
    if (!absolute || text.isEmpty())
        return QStringLiteral("ps-images/") + name;

    const WebProject *project = WebProject::currentIfOpen();
    const QString cacheFolder = PrestaShopSynchronizer::cacheFolder();
    if (!project || cacheFolder.isEmpty())
        return QString();
    const QString source =
        QDir::cleanPath(QStringLiteral("%1/%2").arg(project->projectContext().imagesFolder(), text));
    const QString cached =
        QDir::cleanPath(QStringLiteral("%1/ps-images/%2").arg(cacheFolder, name));
    // A copy already in the cache is returned as it is, without opening the source.
    if (QFileInfo::exists(cached))
        return QUrl::fromLocalFile(cached).toString();

    const QImage image(source);
    if (image.isNull()) {
        qWarning("%s: Can not load pixmap %s", Q_FUNC_INFO, source.toLocal8Bit().constData());
        return QString();
    }
    // Expanding covers the box without cropping, so the copy can be larger than its name says: a
    // 100x50 picture scaled for 26x26 becomes 52x26.
    const QImage scaled =
        image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // A file name tells its format; the written file's name is the cached one.
    QByteArray format = QFileInfo(source).suffix().toLatin1();
    if (format.isEmpty())
        format = QFileInfo(cached).suffix().toLatin1();
    // Written only inside the site, its folder made there.
    StoredFileWriter file(cached, project->projectContext().siteFolder());
    // Each step runs only if the one before it succeeded, so a picture that failed to encode is
    // never committed.
    if (!file.open() || !scaled.save(&file, format.constData()) || !file.commit()) {
        qWarning().noquote() << file.errorString();
        return QString();
    }
    return QUrl::fromLocalFile(cached).toString();
}

QStringList PSExposableProperty::webSafeFontFamilies()
{
    // Cursive, Monospace, Sans-Serif and Serif are generic CSS families and work only unquoted;
    // having no space, they stay so in cssValues().
    return {QStringLiteral("Arial"),
            QStringLiteral("Arial Black"),
            QStringLiteral("Comic Sans MS"),
            QStringLiteral("Courier New"),
            QStringLiteral("Cursive"),
            QStringLiteral("Georgia"),
            QStringLiteral("Helvetica"),
            QStringLiteral("Impact"),
            QStringLiteral("Lucida Console"),
            QStringLiteral("Lucida Sans Unicode"),
            QStringLiteral("Monospace"),
            QStringLiteral("MS Sans Serif"),
            QStringLiteral("MS Serif"),
            QStringLiteral("Palatino Linotype"),
            QStringLiteral("Sans-Serif"),
            QStringLiteral("Serif"),
            QStringLiteral("Symbol"),
            QStringLiteral("Tahoma"),
            QStringLiteral("Times New Roman"),
            QStringLiteral("Trebuchet MS"),
            QStringLiteral("Verdana"),
            QStringLiteral("Webdings"),
            QStringLiteral("Wingdings")};
}
