#include "app/shell/applicationkinds.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "model/site/globalresourcemap.h"
#include "model/site/siteattachment.h"

#include "support/testprogram.h"
#include "testpaths.h"

#include <QMetaObject>
#include <QtTest>

#include <memory>

// The program's one list of kinds, as its main (and this program's) registers
// it: every family once, in the list's order, every kind it names made by
// its name with the editor object it declares; a second registration is
// refused, naming each kind.
class tst_ApplicationKinds : public QObject
{
    Q_OBJECT

private slots:
    void everyFamilyOnceInOrder();
    void familyKinds_data();
    void familyKinds();
    void secondRegistrationIsRefused();
};

// The families as the list declares them, each under a name of its own,
// registered once each in the list's order (which orders their scripts in
// a page's head).
void tst_ApplicationKinds::everyFamilyOnceInOrder()
{
    QStringList listed;
    for (const ComponentFamily &family : ApplicationKinds::families()) {
        QVERIFY(!family.name.isEmpty());
        QVERIFY2(!listed.contains(family.name), qPrintable(family.name));
        listed << family.name;
    }
    QVERIFY(listed.size() > 1);
    QCOMPARE(ComponentRegistry::instance().familyNames(), listed);
}

void tst_ApplicationKinds::familyKinds_data()
{
    QTest::addColumn<int>("family");
    const QList<ComponentFamily> families = ApplicationKinds::families();
    for (int index = 0; index < families.size(); ++index)
        QTest::newRow(qPrintable(families.at(index).name)) << index;
}

void tst_ApplicationKinds::familyKinds()
{
    QFETCH(int, family);
    const ComponentFamily declared = ApplicationKinds::families().at(family);
    const ComponentRegistry &registry = ComponentRegistry::instance();

    QVERIFY(!declared.storedClasses.isEmpty());
    for (const XmlMapping::Kind &stored : declared.storedClasses) {
        QString error;
        const std::unique_ptr<XmlMapping> made = XmlMapping::createByClassName(stored.name, &error);
        QVERIFY2(made, qPrintable(error));
        QCOMPARE(made->className(), stored.name);
    }
    QVERIFY(!declared.kinds.isEmpty());
    for (const ComponentRegistry::Kind &kind : declared.kinds) {
        QString error;
        QVERIFY2(registry.kind(kind.dataClass, &error), qPrintable(error));
        QVERIFY2(registry.kind(kind.dataClass)->module == kind.module, qPrintable(kind.dataClass));
        // Made by its name, its data makes the editor object the kind names.
        const std::unique_ptr<XmlMapping> made
            = XmlMapping::createByClassName(kind.dataClass, &error);
        auto *data = dynamic_cast<WysiwygDataGeneric *>(made.get());
        QVERIFY2(data, qPrintable(error));
        const std::unique_ptr<WysiwygModuleGeneric> module(data->createModule());
        QVERIFY2(module, qPrintable(kind.dataClass));
        QCOMPARE(QLatin1String(module->metaObject()->className()),
                 QLatin1String(kind.module->className()));
        QVERIFY2(!kind.pages.isEmpty(), qPrintable(kind.dataClass));
        // Offered in the insertion menu.
        bool inserted = false;
        for (const ComponentRegistry::Insertion &entry : registry.insertions())
            inserted = inserted || entry.dataClass == kind.dataClass;
        QVERIFY2(inserted, qPrintable(kind.dataClass));
    }
}

void tst_ApplicationKinds::secondRegistrationIsRefused()
{
    const QStringList families = ComponentRegistry::instance().familyNames();
    const QStringList siteFiles = GlobalResourceMap::registeredKindNames();
    const QStringList attachments = SiteAttachment::registeredKindNames();
    QCOMPARE(attachments, QStringList({"ShopConnection", "ShopLook"}));
    const QStringList refusals = ApplicationKinds::registerAll(QLatin1String(TestPaths::BinaryDir));
    for (const QString &family : families) {
        QVERIFY2(
            refusals.contains(
                QStringLiteral("The component family \"%1\" is registered twice.").arg(family)),
            qPrintable(family));
    }
    for (const QString &siteFile : siteFiles) {
        QVERIFY2(refusals.contains(
                     QStringLiteral("The kind of site-wide file \"%1\" is registered twice.")
                         .arg(siteFile)),
                 qPrintable(siteFile));
    }
    for (const QString &attachment : attachments) {
        QVERIFY2(refusals.contains(
                     QStringLiteral("The site attachment \"%1\" is registered twice.")
                         .arg(attachment)),
                 qPrintable(attachment));
    }
    QVERIFY(refusals.contains(
        QStringLiteral("The stored class \"LayerItemData\" is registered twice.")));
    QVERIFY(refusals.contains(QStringLiteral(
        "The page \"wPrestaShop\" of the publication information dialog is registered twice.")));
    QVERIFY(refusals.contains(QStringLiteral("The shop settings editor is registered twice.")));
    // The site's six own records, the families, the site-wide files, the
    // site attachments, the shop's page and the shop settings editor.
    QCOMPARE(refusals.size(),
             6 + families.size() + siteFiles.size() + attachments.size() + 2);
    QCOMPARE(ComponentRegistry::instance().familyNames(), families);
    QCOMPARE(GlobalResourceMap::registeredKindNames(), siteFiles);
    QCOMPARE(SiteAttachment::registeredKindNames(), attachments);
}

QUILLORA_TEST_GUILESS_MAIN(tst_ApplicationKinds)
#include "tst_applicationkinds.moc"
