/*
 * Turns the look of the shop components into script text and lists the scaled images to publish
 * with it. scriptText() fetches each component's groups from ShopLook, has componentScript() turn
 * them into an array block, and ends with the overlay colour; buildFile() writes the result in its
 * published form. publishedImages() walks the same groups, but picks out the image properties.
 * Components are known by index alone, so arrayName(), defaultGroups() and ShopLook::properties()
 * have to agree on the numbering.
 */
#include "shop/look/psstylesynchronizedcontainer.h"

#include "core/theme/globaluipalette.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/webproject.h"
#include "shop/look/psexposablepropertygrouplist.h"
#include "shop/look/shoplook.h"

#include <QColor>
#include <QMap>
#include <QStringList>

// Every site holds it; generation writes it only for a site with a shop
// installation.

namespace {

// Bounds the loops over components 0 to 3. Raising it has no effect by itself:
// ShopLook::properties() answers null for an index it has no case for, and the loops then add
// nothing for that component.
constexpr int ComponentCount = 4;

QColor overlayColour(const WebProject *site)
{
    // A null site, or a settings container of another type, leaves this null; the colour then
    // comes from a default-constructed palette, so the overlay is defined in either case.
    const auto *settings =
        site ? dynamic_cast<const SiteGlobalSettingsResource *>(site->globalSettingsContainer())
             : nullptr;
    return settings ? settings->uiPalette().color_overlay_popup.color()
                    : GlobalUIPalette().color_overlay_popup.color();
}

} // namespace

PSStyleSynchronizedContainer::PSStyleSynchronizedContainer()
{
    setFileName(fileName());
}

PSStyleSynchronizedContainer::~PSStyleSynchronizedContainer() = default;

QString PSStyleSynchronizedContainer::fileName()
{
    return QStringLiteral("zu-ps-style-customization.js");
}

bool PSStyleSynchronizedContainer::buildFile(const GlobalHTMLGenerationContext *context,
                                             const QString &path)
{
    // Without a context the site is null, and the file holds just the overlay array.
    return writeWholeFile(Q_FUNC_INFO, path,
                          scriptData(context ? context->project() : nullptr, false));
}

QString PSStyleSynchronizedContainer::arrayName(int component)
{
    switch (component) {
    case 0:
        return QStringLiteral("customCart");
    case 1:
        return QStringLiteral("customAccount");
    case 2:
        return QStringLiteral("customCurrency");
    case 3:
        return QStringLiteral("customProducts");
    default:
        return QString();
    }
}

QString PSStyleSynchronizedContainer::escapeQuotes(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Each source character is looked at once and the output is never rescanned, so the
    // backslashes added here are not doubled again. For example, it's becomes it\x27s, with no
    // literal quote left to end a script string or an HTML attribute.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\'':
            escaped += QLatin1String("\\x27");
            break;
        case '"':
            escaped += QLatin1String("\\x22");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        // U+2028 and U+2029 count as line ends inside string literals in older JavaScript, where
        // they would break off the string.
        case 0x2028:
            escaped += QLatin1String("\\u2028");
            break;
        case 0x2029:
            escaped += QLatin1String("\\u2029");
            break;
        case '<':
            // No "</script>" can end the block that embeds the text.
            escaped += QLatin1String("\\x3c");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

PSExposablePropertyGroupList PSStyleSynchronizedContainer::defaultGroups(int component)
{
    switch (component) {
    case 0:
        return PSExposablePropertyGroupList::cartDefaults();
    case 1:
        return PSExposablePropertyGroupList::accountDefaults();
    case 2:
        return PSExposablePropertyGroupList::currencyDefaults();
    case 3:
        return PSExposablePropertyGroupList::productDefaults();
    default:
        return PSExposablePropertyGroupList();
    }
}

QString PSStyleSynchronizedContainer::componentScript(const PSExposablePropertyGroupList &list,
                                                      int component, bool preview)
{
    const QString array = arrayName(component);
    // An unknown component has no array the shop would read.
    if (array.isEmpty())
        return QString();
    const PSExposablePropertyGroupList defaults = defaultGroups(component);
    // The map sorts the entries by key, so the script's order does not depend on the order of
    // groups and properties. Should two properties produce the same key, the later one's value
    // stays.
    QMap<QString, QString> entries;
    for (int g = 0; g < list.count(); ++g) {
        const PSExposablePropertyGroup group = list.value(g);
        // Looked up by name, so the list and its defaults need not have their groups in the same
        // order.
        const PSExposablePropertyGroup defaultGroup = defaults.value(group.name());
        for (int p = 0; p < group.count(); ++p) {
            const PSExposableProperty property = group.value(p);
            const QMap<QString, QString> current = property.cssValues(component, preview);
            // The whole set of a property's CSS values is compared: if one of them differs from
            // the default, all of them are written. A preview skips the comparison.
            if (!preview
                && current == defaultGroup.value(property.name()).cssValues(component, preview))
                continue;
            // The key joins group name and CSS key: a group "title" with a key "color" would give
            // "title_color".
            for (auto it = current.constBegin(); it != current.constEnd(); ++it)
                entries.insert(QStringLiteral("%1_%2").arg(group.name(), it.key()), it.value());
        }
    }
    if (entries.isEmpty())
        return QString();

    QStringList lines;
    lines << QStringLiteral("// ********** %1").arg(array)
          << QStringLiteral("var %1 = Array();").arg(array);
    // The three texts go in through one arg() call, which replaces the placeholders in a single
    // pass; a "%1" occurring inside a value is therefore left alone.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        lines << QStringLiteral("%1[ '%2' ] = '%3';")
                     .arg(array, escapeQuotes(it.key()), escapeQuotes(it.value()));
    // The empty last line makes the joined block end in a line break.
    lines << QString();
    return lines.join(QLatin1Char('\n'));
}

QByteArray PSStyleSynchronizedContainer::scriptData(WebProject *site, bool preview)
{
    return scriptText(site, preview).toUtf8();
}

QString PSStyleSynchronizedContainer::scriptText(WebProject *site, bool preview)
{
    QStringList parts;
    // A component without a list or without entries still adds an empty part. It becomes a blank
    // line in the joined text, and trimmed() removes those at the start.
    for (int component = 0; component < ComponentCount; ++component) {
        const PSExposablePropertyGroupList *list =
            site ? ShopLook::styleProperties(site, component) : nullptr;
        parts << (list ? componentScript(*list, component, preview) : QString());
    }
    const QColor overlay = overlayColour(site);
    // CSS takes alpha as a fraction from 0 to 1, here with two significant digits: 128 / 255 =
    // 0.50196 is written as 0.5. The smallest step above zero, 1 / 255, gives 0.0039, still too
    // large for the 'g' format to switch to exponent notation.
    parts << QStringLiteral("\nvar customFancyBox = new Array();\n"
                            "customFancyBox[ 'overlay' ] = 'rgba( %1, %2, %3, %4 )';\n")
                 .arg(overlay.red())
                 .arg(overlay.green())
                 .arg(overlay.blue())
                 .arg(QString::number(overlay.alpha() / 255.0, 'g', 2));
    return parts.join(QLatin1Char('\n')).trimmed();
}

QList<ImagePublicationRecord> PSStyleSynchronizedContainer::publishedImages(
    const GlobalHTMLGenerationContext *context)
{
    QList<ImagePublicationRecord> records;
    WebProject *site = context ? context->project() : nullptr;
    if (!site)
        return records;
    for (int component = 0; component < ComponentCount; ++component) {
        const PSExposablePropertyGroupList *list = ShopLook::styleProperties(site, component);
        if (!list)
            continue;
        // Nothing is compared with the defaults here, so an image property is listed even when it
        // still has its default value.
        for (int g = 0; g < list->count(); ++g) {
            const PSExposablePropertyGroup group = list->value(g);
            for (int p = 0; p < group.count(); ++p) {
                const PSExposableProperty property = group.value(p);
                if (property.type() != PSExposableProperty::TypeImage)
                    continue;
                // A value naming a file outside the images folder publishes
                // nothing.
                const QString source = PSExposableProperty::imageValueText(property);
                if (source.isEmpty())
                    continue;
                ImagePublicationRecord record;
                ImageCropSettings transformation;
                transformation.setSize(PSExposableProperty::imageSize(component, property));
                // Expanding makes the picture cover the whole target size while keeping its
                // proportions: a 100 by 50 picture fitted to 40 by 40 is scaled to 80 by 40, not
                // to 40 by 20.
                transformation.setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
                // Scaled like the editor's cached copy, also up.
                transformation.setMaxRealSize(false);
                record.transformation() = transformation;
                // The reference names the source picture; the published image below is the target
                // path, derived from the component and the property.
                record.setReference(source);
                record.setPublishedImage(
                    PSExposableProperty::imageFilePath(component, property, false));
                record.commitModification();
                records.append(record);
            }
        }
    }
    return records;
}

bool PSStyleSynchronizedContainer::belongsToShop() const
{
    return true;
}

QList<ImagePublicationRecord>
PSStyleSynchronizedContainer::imagesToBuild(const GlobalHTMLGenerationContext *context) const
{
    return publishedImages(context);
}
