/*
 * Keeps a component's language records and looks them up by code, converting records of another
 * class as it passes them. Records taken out of mItems move to mReplaced instead of being
 * destroyed, because callers hold plain pointers to them. Only clear(), which assign() and so
 * assignment also run, or the end of the list frees them.
 */
#include "core/serialization/wysiwyglanguagedatalist.h"

#include "core/serialization/opaquexmlmapping.h"
#include "core/serialization/wysiwyglanguagedata.h"
#include "core/serialization/xmlmapping.h"

#include <QtDebug>

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

WysiwygLanguageDataList::WysiwygLanguageDataList(const WysiwygLanguageDataList &other)
    : XmlMapping()
{
    assign(other);
}

WysiwygLanguageDataList &WysiwygLanguageDataList::operator=(const WysiwygLanguageDataList &other)
{
    if (&other != this)
        assign(other);
    return *this;
}

WysiwygLanguageDataList::~WysiwygLanguageDataList() = default;

void WysiwygLanguageDataList::assign(const WysiwygLanguageDataList &other)
{
    // Empties the target first, so other must be a different list; operator= checks that before it
    // calls here. Pointers from earlier lookups in this list end here.
    clear();
    for (const auto &record : other.mItems) {
        std::unique_ptr<XmlMapping> copy = record->clone();
        // A record of a kind nobody registered has no class to clone into;
        // it is kept as it was read, as a written and read copy keeps it.
        const auto *unknown = copy ? nullptr : dynamic_cast<const OpaqueXmlMapping *>(record.get());
        if (unknown) {
            copy = std::make_unique<OpaqueXmlMapping>();
            copy->copyFrom(unknown);
        }
        mItems.append(std::move(copy));
    }
}

void WysiwygLanguageDataList::clear()
{
    mItems.clear();
    mReplaced.clear();
}

int WysiwygLanguageDataList::count() const
{
    return mItems.count();
}

QStringList WysiwygLanguageDataList::languageCodes() const
{
    QStringList codes;
    for (const auto &item : mItems) {
        // Items that are no language records are skipped, so the codes can be fewer than count()
        // and their positions need not match at().
        if (const auto *record = dynamic_cast<const WysiwygLanguageData *>(item.get()))
            codes.append(record->lang);
    }
    return codes;
}

WysiwygLanguageData *WysiwygLanguageDataList::at(int index) const
{
    return dynamic_cast<WysiwygLanguageData *>(mItems.at(index));
}

void WysiwygLanguageDataList::append(std::unique_ptr<WysiwygLanguageData> record)
{
    mItems.append(std::move(record));
}

bool WysiwygLanguageDataList::remove(const WysiwygLanguageData *record)
{
    const int index = mItems.indexOf(record);
    if (index < 0)
        return false;
    // Moved, not destroyed: record stays valid for whoever still holds it.
    mReplaced.append(mItems.take(index));
    return true;
}

WysiwygLanguageData *WysiwygLanguageDataList::languageData(const QString &lang, bool create,
                                                           const QString &className)
{
    for (int i = 0; i < mItems.count(); ++i) {
        XmlMapping *item = mItems.at(i);
        if (!className.isEmpty() && item->className() != className) {
            qDebug().noquote() << QStringLiteral("probleme INCOMPATIBILITE ") + quoted(item->className())
                                      + QStringLiteral("  ") + quoted(className);
            std::unique_ptr<XmlMapping> converted = XmlMapping::createByClassName(className);
            // If className makes no language record, the old item stays in place and can still
            // match by its language below.
            if (dynamic_cast<WysiwygLanguageData *>(converted.get())) {
                // Fields travel by way of the stored form: those with the same element name in
                // both classes are taken over, the others keep the new object's defaults.
                converted->fromXmlString(item->toXmlString(XmlMapping::dumpTag, true),
                                         XmlMapping::dumpTag);
                // Taken before the move below; moving the owning pointer does not change the
                // object's address.
                item = converted.get();
                mReplaced.append(mItems.take(i));
                // Goes in at the index just vacated, so the stored order is kept and the loop goes
                // on correctly.
                mItems.insert(i, std::move(converted));
            }
        }
        auto *record = dynamic_cast<WysiwygLanguageData *>(item);
        if (record && record->lang == lang)
            return record;
    }

    if (!create || className.isEmpty())
        return nullptr;
    std::unique_ptr<XmlMapping> created = XmlMapping::createByClassName(className);
    auto *record = dynamic_cast<WysiwygLanguageData *>(created.get());
    if (!record)
        return nullptr;
    // Set before returning, so that the next lookup of lang finds this record instead of adding
    // another.
    record->lang = lang;
    mItems.append(std::move(created));
    return record;
}

void WysiwygLanguageDataList::xmlSerialize(XmlMappingContext *ctx)
{
    // The empty name places the items straight inside the current element, without a list element
    // around them.
    mapObjectList(ctx, QString(), mItems);
}
