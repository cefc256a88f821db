#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingcontext.h"

#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <typeinfo>

#include <dlfcn.h>

namespace {

// The class names that stored files carry in their "type" attributes. A file
// written by any version names its objects with these, so the set is fixed.
const QStringList StoredClassNames = {
    QStringLiteral("DynMenuLanguageDependantData"),
    QStringLiteral("ImageGalleryLanguageDependantData"),
    QStringLiteral("LanguageDependantDataAdvButton"),
    QStringLiteral("LanguageDependantDataButton"),
    QStringLiteral("LanguageDependantDataForm"),
    QStringLiteral("LanguageDependantDataFormV3"),
    QStringLiteral("LanguageDependantDataImage"),
    QStringLiteral("LanguageDependantDataPage"),
    QStringLiteral("LanguageDependantDataPhotoAlbum"),
    QStringLiteral("LanguageDependantDataProject"),
    QStringLiteral("LanguageDependantDataRichText"),
    QStringLiteral("LanguageDependantDataText"),
    QStringLiteral("LayerItemData"),
    QStringLiteral("TrelmDataAnchor"),
    QStringLiteral("TrelmDataButton"),
    QStringLiteral("TrelmDataColorZone"),
    QStringLiteral("TrelmDataContactForm"),
    QStringLiteral("TrelmDataContactForm5"),
    QStringLiteral("TrelmDataDynMenu"),
    QStringLiteral("TrelmDataFlash"),
    QStringLiteral("TrelmDataForm"),
    QStringLiteral("TrelmDataFrame"),
    QStringLiteral("TrelmDataGoogleMap"),
    QStringLiteral("TrelmDataHtml"),
    QStringLiteral("TrelmDataImage"),
    QStringLiteral("TrelmDataMarketPlace"),
    QStringLiteral("TrelmDataPhotoAlbum"),
    QStringLiteral("TrelmDataPrestaShop"),
    QStringLiteral("TrelmDataPrestaShopAccount"),
    QStringLiteral("TrelmDataPrestaShopCart"),
    QStringLiteral("TrelmDataPrestaShopCurrency"),
    QStringLiteral("TrelmDataRichText"),
    QStringLiteral("TrelmDataSearchEngine"),
    QStringLiteral("TrelmDataSound"),
    QStringLiteral("TrelmDataTemplateFrame"),
    QStringLiteral("TrelmDataText"),
    QStringLiteral("TrelmDataVideo"),
    QStringLiteral("TrelmDataVideoV4"),
    QStringLiteral("TrelmLanguageDataButton"),
    QStringLiteral("TrelmLanguageDataContactForm"),
    QStringLiteral("TrelmLanguageDataContactForm5"),
    QStringLiteral("TrelmLanguageDataDynMenu"),
    QStringLiteral("TrelmLanguageDataForm"),
    QStringLiteral("TrelmLanguageDataImage"),
    QStringLiteral("TrelmLanguageDataMarketPlace"),
    QStringLiteral("TrelmLanguageDataPhotoAlbum"),
    QStringLiteral("TrelmLanguageDataRichText"),
    QStringLiteral("TrelmLanguageDataSearchEngine"),
    QStringLiteral("TrelmLanguageDataText"),
    QStringLiteral("WebCompAdvButtonData"),
    QStringLiteral("WebCompAnchorData"),
    QStringLiteral("WebCompBlogData"),
    QStringLiteral("WebCompButtonData"),
    QStringLiteral("WebCompColorizedZoneData"),
    QStringLiteral("WebCompCounterData"),
    QStringLiteral("WebCompDynamicMenuData"),
    QStringLiteral("WebCompFlashData"),
    QStringLiteral("WebCompFlashSoundData"),
    QStringLiteral("WebCompFlashVideoData"),
    QStringLiteral("WebCompFormData"),
    QStringLiteral("WebCompFormDataV3"),
    QStringLiteral("WebCompFrameData"),
    QStringLiteral("WebCompGalleryData"),
    QStringLiteral("WebCompHTMLData"),
    QStringLiteral("WebCompImageData"),
    QStringLiteral("WebCompPhotoAlbumData"),
    QStringLiteral("WebCompRichTextData"),
    QStringLiteral("WebCompSlideshowData"),
    QStringLiteral("WebCompSoundData"),
    QStringLiteral("WebCompTextData"),
    QStringLiteral("WebCompVideoData"),
    QStringLiteral("WebCompVideoDataV3"),
    QStringLiteral("WebFontSet"),
};

// The names of the list that stored files carry but no class of the
// program's is registered under.
const QStringList UnbuiltClassNames = {
    QStringLiteral("WebFontSet"),
};

// Registered by this test only, to show that the registry lists what it holds.
class TestOwnRecord : public XmlMapping
{
    QUILLORA_XML_CLASS
public:
    void xmlSerialize(XmlMappingContext *ctx) override { mapString(ctx, QStringLiteral("text"), &text); }
    QString text;
};

QUILLORA_REGISTER_XML_CLASS(TestOwnRecord);

// Whether the class registered under name is the application's own: the
// test classes that share this program register classes of theirs too,
// defined in the program, not in the libraries of the application's floors.
bool isLibraryClass(const QString &name)
{
    const std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(name);
    if (!object)
        return true;
    Dl_info program{};
    Dl_info defining{};
    return dladdr(reinterpret_cast<const void *>(&isLibraryClass), &program)
           && dladdr(&typeid(*object), &defining) && program.dli_fbase != defining.dli_fbase;
}

QStringList libraryRegisteredNames()
{
    QStringList names = XmlMapping::registeredClassNames();
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return !isLibraryClass(name); }),
                names.end());
    return names;
}

} // namespace

class tst_RegisteredClasses : public QObject
{
    Q_OBJECT

private slots:
    void fixedListIsComplete()
    {
        QStringList sorted = StoredClassNames;
        sorted.removeDuplicates();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, StoredClassNames);
        // The program registers a class under every name of the list but
        // the unbuilt ones, and under no other: a name whose class is no
        // longer built moves to UnbuiltClassNames and stays listed, for
        // stored files carry it.
        QStringList built = StoredClassNames;
        for (const QString &name : UnbuiltClassNames)
            QVERIFY2(built.removeOne(name), qPrintable(name));
        QCOMPARE(libraryRegisteredNames(), built);
    }

    void registryListsWhatItHolds()
    {
        const QStringList names = XmlMapping::registeredClassNames();
        QVERIFY(names.contains(TestOwnRecord::registeredName));
        QVERIFY(!names.contains(QStringLiteral("XmlMapping")));
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
    }

    void libraryRegistersOnlyStoredNames()
    {
        QVERIFY(!libraryRegisteredNames().contains(TestOwnRecord::registeredName));
        QStringList foreign;
        for (const QString &name : libraryRegisteredNames()) {
            if (!StoredClassNames.contains(name))
                foreign.append(name);
        }
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1String(", "))));
    }

    void storedNames_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : StoredClassNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    // A name whose class is built must create an object that answers to it
    // and copies itself.
    void storedNames()
    {
        QFETCH(QString, name);
        if (!XmlMapping::registeredClassNames().contains(name)) {
            QVERIFY(!XmlMapping::createByClassName(name));
            return;
        }
        const std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(name);
        QVERIFY(object);
        QCOMPARE(object->className(), name);
        QVERIFY(object->isClass(name.toLatin1().constData()));
        QVERIFY(isLibraryClass(name));

        const std::unique_ptr<XmlMapping> copy = object->clone();
        QVERIFY(copy);
        QCOMPARE(copy->className(), name);
        QVERIFY(*copy == *object);
    }
};

QUILLORA_TEST_MAIN(tst_RegisteredClasses)
#include "tst_registeredclasses.moc"
