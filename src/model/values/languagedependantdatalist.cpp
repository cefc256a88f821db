/*
 * Keeps the language variants of a record in a vector of owning pointers and finds them by
 * language code with a linear search. Copying a list clones its variants, and whatever enters
 * through cloning, creation by class name or reading passes asVariant(), so records of another
 * class never get in. Operations on references are either handled by the list itself, as the copy
 * of one language to another is, or handed on to the variants. Lookups return borrowed pointers;
 * they survive later appends, because a growing vector moves the owning pointers and not the
 * variants.
 */
#include "model/values/languagedependantdatalist.h"

#include "core/values/languagedependantdata.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/serialization/xmlmappinglist.h"
#include "model/site/resourcereferenceoperation.h"

#include <QDebug>

namespace {

// Takes a record over when it is a language variant; drops it otherwise.
std::unique_ptr<LanguageDependantData> asVariant(std::unique_ptr<XmlMapping> record)
{
    auto *variant = dynamic_cast<LanguageDependantData *>(record.get());
    // On a failed cast the record still belongs to the parameter, which deletes it on return. It
    // is released only once the cast has succeeded, so exactly one owner exists at any time.
    if (!variant)
        return nullptr;
    record.release();
    return std::unique_ptr<LanguageDependantData>(variant);
}

} // namespace

LanguageDependantDataList::LanguageDependantDataList() = default;

// Starts with an empty list and leaves the cloning to the assignment operator, so both ways of
// copying follow the same rules.
LanguageDependantDataList::LanguageDependantDataList(const LanguageDependantDataList &other)
    : XmlMapping(other)
{
    *this = other;
}

LanguageDependantDataList &LanguageDependantDataList::operator=(const LanguageDependantDataList &other)
{
    // Without this test a self-assignment would clear the variants before they could be cloned.
    if (&other == this)
        return *this;
    clear();
    for (const auto &variant : other.m_items) {
        std::unique_ptr<LanguageDependantData> copy = asVariant(variant->clone());
        if (copy)
            m_items.push_back(std::move(copy));
    }
    return *this;
}

LanguageDependantDataList::~LanguageDependantDataList() = default;

void LanguageDependantDataList::clear()
{
    m_items.clear();
}

// The returned pointers are borrowed, in list order; the list must outlive their use.
QList<LanguageDependantData *> LanguageDependantDataList::items() const
{
    QList<LanguageDependantData *> variants;
    variants.reserve(count());
    for (const auto &variant : m_items)
        variants.append(variant.get());
    return variants;
}

void LanguageDependantDataList::append(std::unique_ptr<LanguageDependantData> variant)
{
    if (variant)
        m_items.push_back(std::move(variant));
}

// Returns the first match, so with duplicate codes the later variants are never reached by code;
// -1 means that no variant has the language.
int LanguageDependantDataList::indexOf(const QString &code) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->hasLanguage(code))
            return int(i);
    }
    return -1;
}

LanguageDependantData *LanguageDependantDataList::find(const QString &code) const
{
    const int index = indexOf(code);
    return index < 0 ? nullptr : m_items[size_t(index)].get();
}

LanguageDependantData *LanguageDependantDataList::languageData(const QString &code, bool create,
                                                               const char *className)
{
    // An existing variant wins whatever its class is; className is looked at only when something
    // has to be created.
    if (LanguageDependantData *found = find(code))
        return found;
    if (!create)
        return nullptr;
    if (!className) {
        // Callers may run in a worker thread (site loading, publication),
        // where no message box can be shown: the log gets the report.
        qWarning() << "technical problem (LanguageDependantDataList)";
        return nullptr;
    }
    std::unique_ptr<LanguageDependantData> variant =
        asVariant(createByClassName(QString::fromLatin1(className)));
    if (!variant)
        return nullptr;
    // The language is set before the variant joins the list, so that the next find() for the same
    // code returns it instead of creating a second one.
    variant->setLanguage(code);
    m_items.push_back(std::move(variant));
    return m_items.back().get();
}

// Replaces the target language with a clone of the source. The clone goes to the end: with en, fr,
// de, copying en to fr leaves en, de, fr. When the source language is missing, the target is still
// removed and nothing takes its place.
void LanguageDependantDataList::copyLanguage(const QString &sourceCode, const QString &targetCode)
{
    const int targetIndex = indexOf(targetCode);
    // The source is looked up before the erase below, since afterwards a copy of a language onto
    // itself would find nothing to clone.
    const LanguageDependantData *source = find(sourceCode);

    // The old target is deleted only after the copy was made: it may be the
    // source itself.
    std::unique_ptr<LanguageDependantData> oldTarget;
    if (targetIndex >= 0) {
        oldTarget = std::move(m_items[size_t(targetIndex)]);
        m_items.erase(m_items.begin() + targetIndex);
    }
    if (source) {
        std::unique_ptr<LanguageDependantData> copy = asVariant(source->clone());
        if (copy) {
            // The clone stands for the target language from here on, whatever code it took over
            // from the source.
            copy->setLanguage(targetCode);
            m_items.push_back(std::move(copy));
        }
    }
}

void LanguageDependantDataList::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    switch (operation->type()) {
    // This operation changes the list itself, so it is not passed on to the variants.
    case ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS:
        copyLanguage(operation->language, operation->targetLanguage);
        return;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE: {
        const QString code = operation->language;
        for (const auto &variant : m_items) {
            // An empty language in the operation means no filter: all variants are indexed.
            if (code.isEmpty() || variant->hasLanguage(code))
                variant->applyOperation(operation);
        }
        return;
    }
    default:
        for (const auto &variant : m_items)
            variant->applyOperation(operation);
        return;
    }
}

// Ignores the order of the variants: they are paired by language, not by position. With equal
// counts and one variant per language, looking from this side alone is enough to notice a language
// missing on either side.
bool LanguageDependantDataList::differs(const LanguageDependantDataList &other) const
{
    if (count() != other.count())
        return true;
    for (const auto &variant : m_items) {
        const LanguageDependantData *counterpart = other.find(variant->language());
        if (!counterpart || counterpart->compare(variant.get()) != 0)
            return true;
    }
    return false;
}

void LanguageDependantDataList::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting()) {
        for (const auto &variant : m_items)
            variant->mapElement(ctx, objectTag, true);
        return;
    }

    // Reading replaces the contents, so a list that is read twice does not gather its variants
    // twice.
    clear();
    XmlMappingList records;
    mapObjectList(ctx, QString(), records);
    for (XmlMappingList::Item &record : records) {
        // The class name is taken before the record is handed to asVariant(), which destroys a
        // record it rejects; the warning below still needs the name.
        const QString type = record->className();
        std::unique_ptr<LanguageDependantData> variant = asVariant(std::move(record));
        if (variant)
            m_items.push_back(std::move(variant));
        else
            qWarning() << "language list: skipped item of class" << type;
    }
}
