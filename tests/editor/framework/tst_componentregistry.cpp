#include "editor/framework/componentregistry.h"

#include "editor/framework/componentfamily.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/inspectorgeometry.h"
#include "editor/inspector/inspectorhyperlink.h"

#include "components/button/trelmdatabutton.h"
#include "components/image/trelmdataimage.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

#include "support/testprogram.h"

#include <QSize>
#include <QWidget>
#include <QtTest>

#include <memory>

// The registry as the program's list of families fills it when the program
// starts: the editor names no family, so the order of the insertion menu and
// of each kind's inspector pages, and what the scene makes for a type name,
// come from the families' declarations alone. A family given twice, or with
// a fault, is refused whole with a message naming it.
class tst_ComponentRegistry : public QObject
{
    Q_OBJECT

private slots:
    void insertionMenu();
    void inspectorPages_data();
    void inspectorPages();
    void standIns();
    void droppedTextAndPicture();
    void familyRegisteredTwiceIsRefused();
    void refusedFamilies_data();
    void refusedFamilies();
    void unknownKindIsNamed();
};

namespace {

// The stored class of the test's own family.
class ProbeRecord : public XmlMapping
{
    QUILLORA_XML_CLASS

public:
    // Empty, since the tests create probe records and ask about their class but never store one.
    void xmlSerialize(XmlMappingContext *) override {}
};
QUILLORA_XML_CLASS_NAME(ProbeRecord);

// Lends only its registered name: probeFamily pairs whatever name it is given with the creator of
// ProbeRecord, so no test makes an object of this class itself.
class ProbeRecordTwo : public XmlMapping
{
    QUILLORA_XML_CLASS

public:
    void xmlSerialize(XmlMappingContext *) override {}
};
QUILLORA_XML_CLASS_NAME(ProbeRecordTwo);

// A page class that shares its class name with the geometry page.
WysiwygInspectorSheet *otherGeometryPage(QWidget *parent)
{
    // The page is a plain geometry page and reports that class name; what differs is the function
    // that makes it. A registry that compared names alone would take this page for the one it
    // knows.
    return new InspectorGeometry(parent);
}

std::unique_ptr<XmlMapping> probeStandIn()
{
    return std::make_unique<ProbeRecord>();
}

// The null result makes a wrong takeover visible: had the refused family replaced the text
// component, the createTextComponent check at the end of refusedFamilies would get an empty
// pointer.
std::unique_ptr<WysiwygDataGeneric> probeText(const QString &, const QString &)
{
    return nullptr;
}

// Only has to be a function that can be named in a head code. The refusal turns on the script
// group it is given for, so its result plays no part.
QString probeCode(const HTMLGenerationContext *, const WebProject *)
{
    return QString();
}

// A family of one kind, of a class of its own named name, showing the
// geometry page.
ComponentFamily probeFamily(const QString &family, const QString &name)
{
    ComponentFamily probe;
    probe.name = family;
    // The stored class and the kind's dataClass below carry the same name, because a kind has to
    // name a registered class. Behind the name there is a ProbeRecord, whatever the name says.
    probe.storedClasses = {{name, &XmlMapping::createInstance<ProbeRecord>}};
    ComponentRegistry::Kind kind;
    kind.dataClass = name;
    // A null module is a fault of its own, "names no editor object", so the probe needs one even
    // though no editor object is made here.
    kind.module = &WysiwygModuleGeneric::staticMetaObject;
    // The program's own entries use the sections 0 to 4, as the list in insertionMenu shows, so
    // rank 1 of section 9 collides with none of them. The cast is how a section without a name
    // here is given by its number.
    kind.insertion = ComponentRegistry::entry(ComponentRegistry::InsertionSection(9), 1);
    kind.pages = {ComponentRegistry::page<InspectorGeometry>()};
    probe.kinds.append(kind);
    return probe;
}

} // namespace

// Turns each entry into one line of text, so that order, section and flags are compared in a
// single list. An older entry starts with "older" instead of its section number, and the flags
// follow the class name: section 2 with both flags set gives "2 TrelmDataPrestaShop development
// shop".
void tst_ComponentRegistry::insertionMenu()
{
    // By section and rank, whatever order the families registered in; the
    // older components last.
    QStringList entries;
    for (const ComponentRegistry::Insertion &entry : ComponentRegistry::instance().insertions()) {
        QString text = entry.older ? QStringLiteral("older") : QString::number(int(entry.section));
        text += QLatin1Char(' ') + entry.dataClass;
        if (entry.developmentOnly)
            text += QStringLiteral(" development");
        if (entry.shopMenu)
            text += QStringLiteral(" shop");
        entries << text;
        // Every entry names a class the scene creates by its name.
        QVERIFY2(XmlMapping::createByClassName(entry.dataClass), qPrintable(entry.dataClass));
    }
    // Adding, moving or flagging a component in any family's declaration changes this list.
    // TrelmDataRichText stands second in section 0 because it holds rank 2 there, the place the
    // "menu place taken" row tries to take.
    const QStringList expected{
        "0 TrelmDataImage", "0 TrelmDataRichText", "0 TrelmDataColorZone", "0 TrelmDataButton",
        "0 TrelmDataPhotoAlbum", "0 TrelmDataDynMenu", "0 TrelmDataTemplateFrame",
        "1 TrelmDataSearchEngine", "1 TrelmDataMarketPlace", "1 TrelmDataContactForm",
        "1 TrelmDataContactForm5 development", "1 TrelmDataGoogleMap",
        "2 TrelmDataPrestaShop development shop", "2 TrelmDataPrestaShopCart development shop",
        "2 TrelmDataPrestaShopAccount development shop",
        "2 TrelmDataPrestaShopCurrency development shop", "3 TrelmDataSound",
        "3 TrelmDataVideoV4", "3 TrelmDataFlash", "4 TrelmDataAnchor", "4 TrelmDataFrame",
        "4 TrelmDataHtml", "older TrelmDataForm", "older TrelmDataVideo"};
    QCOMPARE(entries, expected);
}

void tst_ComponentRegistry::inspectorPages_data()
{
    QTest::addColumn<bool>("development");
    // The pages of the development layout left out.
    QTest::addColumn<QStringList>("leftOut");

    // Over all kinds in the menu, this one page goes missing when development is false. Another
    // page kept for the development layout has to be added here, in the order of the menu entries
    // and, within a kind, of its pages.
    QTest::newRow("installed program") << false << QStringList{"InspectorForm5_general"};
    QTest::newRow("development layout") << true << QStringList();
}

// Asks for the pages of each kind twice, once with the development pages and once with the row's
// setting, and gathers in left the names only the full list has. In the development row both calls
// are the same, so nothing may be left over.
void tst_ComponentRegistry::inspectorPages()
{
    QFETCH(bool, development);
    QFETCH(QStringList, leftOut);

    // Every kind's pages are made with the inspector as their parent, of the
    // class the kind declares, each once; those of the development layout
    // only there.
    QWidget inspector;
    const ComponentRegistry &registry = ComponentRegistry::instance();
    QStringList left;
    for (const ComponentRegistry::Insertion &entry : registry.insertions()) {
        const QList<ComponentRegistry::InspectorPage> everyPage =
            registry.inspectorPages(entry.dataClass, true);
        const QList<ComponentRegistry::InspectorPage> pages =
            registry.inspectorPages(entry.dataClass, development);
        QVERIFY2(!pages.isEmpty(), qPrintable(entry.dataClass));
        QStringList names;
        for (const ComponentRegistry::InspectorPage &page : pages) {
            // The page is not deleted here: as a child of inspector it is destroyed with it at the
            // end of the test, which is one reason the parent is checked next.
            WysiwygInspectorSheet *made = page.create(&inspector);
            QCOMPARE(made->parentWidget(), &inspector);
            // Compares the class of the object really made with the class declared for the page,
            // so a creator paired with the meta object of a different page fails here.
            QCOMPARE(QString::fromLatin1(made->metaObject()->className()), page.className());
            // The names are gathered anew for each kind, so two kinds may share a page, but one
            // kind may not list it twice.
            QVERIFY2(!names.contains(page.className()), qPrintable(page.className()));
            names << page.className();
        }
        QStringList everyName;
        for (const ComponentRegistry::InspectorPage &page : everyPage) {
            everyName << page.className();
            // left runs on over all kinds, so a page missing from two kinds would stand in it
            // twice and the row would have to expect it twice.
            if (!names.contains(page.className()))
                left << page.className();
        }
        // What the kind's editor objects name: every page of every layout.
        QCOMPARE(registry.inspectorPageNames(entry.dataClass, true), everyName);
    }
    QCOMPARE(left, leftOut);
}

void tst_ComponentRegistry::standIns()
{
    const ComponentRegistry &registry = ComponentRegistry::instance();
    // The blog has no component: a button leading to the blog stands in.
    const std::unique_ptr<XmlMapping> blog
        = registry.createStandIn(QStringLiteral("TrelmDataBlog"));
    // The cast gives null for an empty pointer as well as for an object of another class, so the
    // one check below covers both.
    const auto *button = dynamic_cast<const TrelmDataButton *>(blog.get());
    QVERIFY(button);
    QVERIFY(button->graphic_props.link.isBlogLink());
    QCOMPARE(button->graphic_props.link.trimmedUrl(), button->unid);
    // Needed beside the comparison above, which two empty strings would pass as well.
    QVERIFY(!button->unid.isEmpty());
    QVERIFY(!registry.createStandIn(QStringLiteral("TrelmDataImage")));
    QVERIFY(!registry.createStandIn(QStringLiteral("TrelmDataNothing")));
}

void tst_ComponentRegistry::droppedTextAndPicture()
{
    const ComponentRegistry &registry = ComponentRegistry::instance();
    // The text holds one character that needs escaping and one line break, so "a < b\nc" has to
    // become two paragraphs, the first with "a &#60; b" and the last with "c".
    std::unique_ptr<WysiwygDataGeneric> text =
        registry.createTextComponent(QStringLiteral("fr"), QStringLiteral("a < b\nc"));
    auto *richText = dynamic_cast<TrelmDataRichText *>(text.get());
    QVERIFY(richText);
    // The text lands in the language asked for, escaped, one paragraph a
    // line.
    QVERIFY(!richText->languageData(QStringLiteral("en"), false));
    const QString markup = richText->languageData(QStringLiteral("fr"), false)->text;
    // The tag ends on both sides show that the escaped line fills its element from one tag to the
    // next. The "<" of the input has become a character reference, so it cannot open a tag.
    QVERIFY2(markup.contains(QLatin1String(">a &#60; b<")), qPrintable(markup));
    // Nothing may follow the "c", not even a closing tag: the markup leaves its last paragraph
    // open.
    QVERIFY2(markup.endsWith(QLatin1String(">c")), qPrintable(markup));

    std::unique_ptr<WysiwygDataGeneric> picture =
        registry.createPictureComponent(QStringLiteral("photo.jpg"), QSize(40, 30));
    auto *image = dynamic_cast<TrelmDataImage *>(picture.get());
    QVERIFY(image);
    QCOMPARE(image->roll_over.image().imageName(), QStringLiteral("photo.jpg"));
    QString name;
    // Starts at -1 so that a readPicture that returned true without setting the border would be
    // noticed for a width of 0 or more.
    int border = -1;
    QVERIFY(registry.readPicture(image, &name, &border));
    QCOMPARE(name, QStringLiteral("photo.jpg"));
    QCOMPARE(border, image->borderWidth());
    // The same call on a text component must return false, which is how a caller learns that the
    // component is no picture. The registry is only lent the pointer; text still owns the
    // component.
    QVERIFY(!registry.readPicture(text.get(), &name, &border));
}

// Registers one family for good and then tries its name again with another class. The second
// attempt must fail and leave nothing behind: no second name, no class "Other" and no further menu
// entry.
void tst_ComponentRegistry::familyRegisteredTwiceIsRefused()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    // Taken before anything is registered, so the checks count from here and do not depend on how
    // many components the program has.
    const int entries = registry.insertions().size();
    QString error;
    // This family is accepted and keeps rank 1 of section 9 from now on, which is why
    // refusedFamilies moves its own family to rank 2.
    QVERIFY2(registry.registerFamily(probeFamily(QStringLiteral("probe"),
                                                 ProbeRecordTwo::registeredName),
                                     &error),
             qPrintable(error));
    // familyNames gives a list, so endsWith looks at its last element: a new family is put at the
    // end.
    QVERIFY(registry.familyNames().endsWith(QStringLiteral("probe")));
    QVERIFY(XmlMapping::createByClassName(ProbeRecordTwo::registeredName));
    QCOMPARE(registry.inspectorPageNames(ProbeRecordTwo::registeredName, false),
             QStringList{"InspectorGeometry"});
    QCOMPARE(registry.insertions().size(), entries + 1);

    // This family also asks for rank 1 of section 9, which the first one holds by now. The message
    // compared next shows that the repeated family name is what gets reported, not the place.
    QVERIFY(!registry.registerFamily(probeFamily(QStringLiteral("probe"), QStringLiteral("Other")),
                                     &error));
    QCOMPARE(error, QStringLiteral("The component family \"probe\" is registered twice."));
    QCOMPARE(registry.familyNames().count(QStringLiteral("probe")), 1);
    QVERIFY(!XmlMapping::isRegisteredClass(QStringLiteral("Other")));
    QCOMPARE(registry.insertions().size(), entries + 1);
}

// The fault text of a row selects the branch in refusedFamilies that builds the fault, so both
// must match letter by letter. A row without a branch would register a family with nothing wrong
// in it, and the refusal the test waits for would not come.
void tst_ComponentRegistry::refusedFamilies_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");

    // The refusals below share this opening. A family name given twice is reported in another
    // form, which familyRegisteredTwiceIsRefused checks.
    const QString prefix = QStringLiteral("The component family \"broken\" is refused: ");
    QTest::newRow("stored class taken")
        << "stored class taken"
        << prefix + "the stored class \"TrelmDataImage\" is registered twice.";
    QTest::newRow("kind of no class")
        << "kind of no class"
        << prefix + "its kind \"TrelmDataNowhere\" names no registered class.";
    QTest::newRow("kind taken")
        << "kind taken" << prefix + "the kind \"TrelmDataImage\" is the \"image\" family's already.";
    QTest::newRow("no editor object")
        << "no editor object" << prefix + "the kind \"BrokenRecord\" names no editor object.";
    QTest::newRow("page twice") << "page twice"
                                << prefix
            + "the kind \"BrokenRecord\" names the page \"InspectorGeometry\" twice.";
    QTest::newRow("page class of another factory")
        << "page class of another factory"
        << prefix + "another page class is named \"InspectorGeometry\".";
    QTest::newRow("stand-in taken")
        << "stand-in taken"
        << prefix + "the type name \"TrelmDataBlog\" has a class or a stand-in already.";
    QTest::newRow("second text component")
        << "second text component"
        << prefix + "another family makes the component of a dropped text.";
    // One message stands for three causes. This row gives a null upgrade for an unknown class; the
    // next gives a working upgrade, but for a class that has one already.
    QTest::newRow("upgrade of no class")
        << "upgrade of no class"
        << prefix + "the upgrade of \"TrelmDataNowhere\" is unknown, missing or taken.";
    QTest::newRow("upgrade taken")
        << "upgrade taken"
        << prefix + "the upgrade of \"TrelmDataText\" is unknown, missing or taken.";
    // Places and names the families give are each one family's; a second
    // one is refused with both named.
    QTest::newRow("menu place taken")
        << "menu place taken"
        << prefix + "the place of its kind \"BrokenRecord\" in the insertion menu (section 0, "
                    "rank 2) is the \"text\" family's kind \"TrelmDataRichText\"'s already.";
    QTest::newRow("older menu place taken")
        << "older menu place taken"
        << prefix + "the place of its kind \"BrokenRecord\" in the insertion menu (rank 1 of the "
                    "older components) is the \"forms\" family's kind \"TrelmDataForm\"'s already.";
    QTest::newRow("menu name taken")
        << "menu name taken"
        << prefix + "the name of its kind \"BrokenRecord\" in the insertion menu is the \"image\" "
                    "family's kind \"TrelmDataImage\"'s already.";
    // For a clash inside one family the message names both kinds and no other family. Section 9,
    // rank 2 is the place refusedFamilies gives its kind before it puts the fault in.
    QTest::newRow("menu place twice")
        << "menu place twice"
        << prefix + "its kinds \"BrokenRecord\" and \"BrokenRecordTwo\" take the same place in "
                    "the insertion menu (section 9, rank 2).";
    QTest::newRow("script group taken")
        << "script group taken"
        << prefix + "the script group \"GALLERY\" is the \"photo album\" family's already.";
    QTest::newRow("script group twice")
        << "script group twice" << prefix + "the script group \"BROKEN\" is given twice.";
    // A family's group is named apart from the site's own, placed beside
    // one of these, and needs only groups someone declares.
    QTest::newRow("script group of the site's")
        << "script group of the site's"
        << prefix + "the script group \"FANCYBOX\" is the site's own.";
    QTest::newRow("script group beside no site group")
        << "script group beside no site group"
        << prefix + "the script group \"BROKEN\" takes its place beside \"GALLERY\", which is "
                    "none of the site's own groups.";
    QTest::newRow("script group needing no one's")
        << "script group needing no one's"
        << prefix + "the script group \"BROKEN\" needs \"NOWHERE\", which no one declares.";
    // What a family names of icons, groups and library files is there.
    QTest::newRow("kind needing no one's group")
        << "kind needing no one's group"
        << prefix + "the script groups of \"BrokenRecord\" name \"NOWHERE\", which no one "
                    "declares.";
    // The group exists, but it is the photo album family's. A family may give head code for the
    // groups it declares itself and for no others.
    QTest::newRow("head code of another's group")
        << "head code of another's group"
        << prefix + "the head code of \"GALLERY\" is for none of its script groups.";
    // The path is the one ComponentRegistry::defaultIcon builds from the class name, here for a
    // kind that has no such picture in the resources.
    QTest::newRow("icon missing")
        << "icon missing"
        << prefix + "the icon \":/icones_components/BrokenRecord.png\" of its kind "
                    "\"BrokenRecord\" is missing.";
    // The folder's path depends on where the program runs, so it is asked of the registry and put
    // in for %1 when the rows are made.
    QTest::newRow("script file missing")
        << "script file missing"
        << prefix + QStringLiteral("the script group \"BROKEN\" names the library file "
                                   "\"zu_gallery/quillora_broken.js\", which the library folder "
                                   "\"%1\" does not hold.")
                        .arg(ComponentRegistry::instance().libraryFolder());
    QTest::newRow("script groups of a kind taken")
        << "script groups of a kind taken"
        << prefix + "the script groups of \"TrelmDataDynMenu\" are given twice, by the \"menu\" "
                    "family first.";
    QTest::newRow("script groups of no class")
        << "script groups of no class"
        << prefix + "the script groups of \"TrelmDataNowhere\" are unknown or missing.";
    QTest::newRow("older class name taken")
        << "older class name taken"
        << prefix + "the older class name \"TrelmLanguageDataFormV3\" is missing or taken.";
    // A name in use for a stored class cannot serve as an older name for another one, as a
    // document naming it could then mean either.
    QTest::newRow("older class name of a stored class")
        << "older class name of a stored class"
        << prefix + "the older class name \"TrelmDataImage\" is missing or taken.";
    QTest::newRow("older record taken")
        << "older record taken"
        << prefix + "the older record \"WebCompTextData\" is given twice, by the \"text\" "
                    "family first.";
    QTest::newRow("older record of no class")
        << "older record of no class"
        << prefix + "the older record \"WebCompNowhereData\" names no registered class.";
    QTest::newRow("search item taken")
        << "search item taken"
        << prefix + "the search item of \"TrelmDataPhotoAlbum\" is given twice, by the \"photo "
                    "album\" family first.";
}

// Starts from a family that would be accepted and puts in the one fault its row names, so the
// message can only come from that fault. After the refusal the same checks run for every row,
// looking for traces of the family and for entries of other families it might have replaced.
void tst_ComponentRegistry::refusedFamilies()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);

    ComponentFamily family = probeFamily(QStringLiteral("broken"), QStringLiteral("BrokenRecord"));
    // A reference into the family's own list, so the branches below change the very kind that is
    // registered later.
    ComponentRegistry::Kind &kind = family.kinds.first();
    // A place of its own: the probes registered before hold theirs.
    kind.insertion = ComponentRegistry::entry(ComponentRegistry::InsertionSection(9), 2);
    if (fault == QLatin1String("stored class taken"))
        family.storedClasses.append({QStringLiteral("TrelmDataImage"),
                                     &XmlMapping::createInstance<ProbeRecord>});
    else if (fault == QLatin1String("kind of no class"))
        kind.dataClass = QStringLiteral("TrelmDataNowhere");
    else if (fault == QLatin1String("kind taken"))
        kind.dataClass = QStringLiteral("TrelmDataImage");
    else if (fault == QLatin1String("no editor object"))
        kind.module = nullptr;
    else if (fault == QLatin1String("page twice"))
        kind.pages.append(ComponentRegistry::page<InspectorGeometry>());
    else if (fault == QLatin1String("page class of another factory"))
        kind.pages = {{&InspectorGeometry::staticMetaObject, &otherGeometryPage}};
    else if (fault == QLatin1String("stand-in taken"))
        family.standIns.append({QStringLiteral("TrelmDataBlog"), &probeStandIn});
    else if (fault == QLatin1String("second text component"))
        family.textComponent = &probeText;
    else if (fault == QLatin1String("upgrade of no class"))
        family.upgrades.append({QStringLiteral("TrelmDataNowhere"), nullptr});
    else if (fault == QLatin1String("upgrade taken"))
        family.upgrades.append({QStringLiteral("TrelmDataText"),
                                ComponentKinds::upgrader(QStringLiteral("TrelmDataText"))});
    else if (fault == QLatin1String("menu place taken"))
        kind.insertion = ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 2);
    else if (fault == QLatin1String("menu name taken")) {
        // Context and source text together make the name of a menu entry. The image family's kind
        // has the same pair, so the two entries could not be told apart in the menu.
        kind.insertion.nameContext = "TrelmModuleImage";
        kind.insertion.nameSource = "Component Name";
    } else if (fault == QLatin1String("older menu place taken"))
        kind.insertion = ComponentRegistry::olderEntry(1);
    else if (fault == QLatin1String("menu place twice")) {
        // Copied whole, so the second kind takes over section 9, rank 2 from the first, which is
        // the clash this row wants.
        ComponentRegistry::Kind second = kind;
        second.dataClass = QStringLiteral("BrokenRecordTwo");
        // The second kind gets a stored class of its own; otherwise it would name no registered
        // class and the family would have a second fault.
        family.storedClasses.append(
            {second.dataClass, &XmlMapping::createInstance<ProbeRecord>});
        // The append may move the elements of the list and leave the reference kind pointing
        // nowhere, so nothing uses kind after this line.
        family.kinds.append(second);
    } else if (fault == QLatin1String("script group taken"))
        family.scriptGroups.append(ComponentKinds::ScriptGroup(ScriptGroupName("GALLERY")));
    else if (fault == QLatin1String("script group twice"))
        family.scriptGroups = {ComponentKinds::ScriptGroup(ScriptGroupName("BROKEN")),
                               ComponentKinds::ScriptGroup(ScriptGroupName("BROKEN"))};
    else if (fault == QLatin1String("script group of the site's"))
        family.scriptGroups.append(ComponentKinds::ScriptGroup(ScriptGroupName("FANCYBOX")));
    else if (fault == QLatin1String("script group beside no site group")) {
        ComponentKinds::ScriptGroup group(ScriptGroupName("BROKEN"));
        // GALLERY is a declared group, but a family's. Being known is not enough here: the
        // neighbour must be one of the site's own groups.
        group.place = {ComponentKinds::HeadPlace::After, ScriptGroupName("GALLERY")};
        family.scriptGroups.append(group);
    } else if (fault == QLatin1String("script group needing no one's")) {
        ComponentKinds::ScriptGroup group(ScriptGroupName("BROKEN"));
        // Dialog and GALLERY are declared, the latter by another family, and must be accepted. The
        // message has to pass over both and name NOWHERE alone.
        group.needs = {PlatformScripts::Dialog, ScriptGroupName("GALLERY"),
                       ScriptGroupName("NOWHERE")};
        family.scriptGroups.append(group);
    }
    else if (fault == QLatin1String("kind needing no one's group"))
        family.kindScripts.append({kind.dataClass,
                                   {PlatformScripts::Dialog, ScriptGroupName("NOWHERE")},
                                   nullptr});
    else if (fault == QLatin1String("head code of another's group"))
        family.headCodes.append({ScriptGroupName("GALLERY"), &probeCode});
    else if (fault == QLatin1String("icon missing"))
        kind.insertion.icon = ComponentRegistry::defaultIcon(kind.dataClass);
    else if (fault == QLatin1String("script file missing")) {
        // A folder that is there and one the installation does not ship
        // pass; the script is not there.
        ComponentKinds::ScriptGroup group(ScriptGroupName("BROKEN"));
        group.files = QStringList{QStringLiteral("zu_gallery/"), QStringLiteral("zu_broken/")};
        group.notShipped = QStringList{QStringLiteral("zu_broken/")};
        group.headFiles = QStringList{QStringLiteral("zu_gallery/quillora_broken.js")};
        family.scriptGroups.append(group);
    } else if (fault == QLatin1String("script groups of a kind taken"))
        family.kindScripts.append(
            {QStringLiteral("TrelmDataDynMenu"), {ScriptGroupName("BROKEN")}, nullptr});
    else if (fault == QLatin1String("script groups of no class"))
        family.kindScripts.append(
            {QStringLiteral("TrelmDataNowhere"), {ScriptGroupName("BROKEN")}, nullptr});
    else if (fault == QLatin1String("older class name taken"))
        family.olderClassNames.append({QStringLiteral("TrelmLanguageDataFormV3"),
                                       QStringLiteral("BrokenRecord")});
    else if (fault == QLatin1String("older class name of a stored class"))
        family.olderClassNames.append({QStringLiteral("TrelmDataImage"),
                                       QStringLiteral("BrokenRecord")});
    else if (fault == QLatin1String("older record taken"))
        family.olderRecords.append(QStringLiteral("WebCompTextData"));
    else if (fault == QLatin1String("older record of no class"))
        family.olderRecords.append(QStringLiteral("WebCompNowhereData"));
    else if (fault == QLatin1String("search item taken"))
        family.searchItems.append(
            {QStringLiteral("TrelmDataPhotoAlbum"), ComponentKinds::SearchItem::MarketItem});

    ComponentRegistry &registry = ComponentRegistry::instance();
    // Compared with the list after the attempt. It may already hold the probe family, which
    // familyRegisteredTwiceIsRefused leaves behind when it has run.
    const QStringList families = registry.familyNames();
    QString error;
    QVERIFY(!registry.registerFamily(family, &error));
    // The whole message is compared, so a different fault found first in the made-up family would
    // show up here too.
    QCOMPARE(error, message);
    // Nothing of the family was taken in.
    QCOMPARE(registry.familyNames(), families);
    QVERIFY(!XmlMapping::isRegisteredClass(QStringLiteral("BrokenRecord")));
    QVERIFY(!registry.kind(QStringLiteral("BrokenRecord")));
    // The created object is a temporary that lives until the end of the full expression, long
    // enough for the cast on its bare pointer. The class must still be the image family's, not the
    // ProbeRecord offered under this name by the "stored class taken" row.
    QVERIFY(dynamic_cast<TrelmDataImage *>(
        XmlMapping::createByClassName(QStringLiteral("TrelmDataImage")).get()));
    QVERIFY(dynamic_cast<TrelmDataButton *>(
        registry.createStandIn(QStringLiteral("TrelmDataBlog")).get()));
    QVERIFY(registry.createTextComponent(QStringLiteral("en"), QStringLiteral("text")));
    // An empty owner means that no family declares the group, so the scripts of the refused family
    // were dropped along with its classes.
    QVERIFY(ComponentKinds::scriptGroupOwner(QStringLiteral("BROKEN")).isEmpty());
    QCOMPARE(ComponentKinds::scriptGroupOwner(QStringLiteral("GALLERY")),
             QStringLiteral("photo album"));
    // The "search item taken" row offers MarketItem for this class; AlbumImage shows that the
    // first family's answer stands.
    QCOMPARE(ComponentKinds::searchItem(QStringLiteral("TrelmDataPhotoAlbum")),
             ComponentKinds::SearchItem::AlbumImage);
    QCOMPARE(ComponentKinds::olderRecordOwner(QStringLiteral("WebCompTextData")),
             QStringLiteral("text"));
    QVERIFY(!ComponentKinds::isOlderRecord(QStringLiteral("BrokenRecord")));
}

void tst_ComponentRegistry::unknownKindIsNamed()
{
    const ComponentRegistry &registry = ComponentRegistry::instance();
    QString error;
    QVERIFY(!registry.kind(QStringLiteral("TrelmDataNowhere"), &error));
    QCOMPARE(error, QStringLiteral("No component family registers the kind \"TrelmDataNowhere\"."));
    // A list of pages has no room for an error, so an unknown kind simply has no pages. A caller
    // who needs the reason has to ask kind for it.
    QVERIFY(registry.inspectorPages(QStringLiteral("TrelmDataNowhere"), true).isEmpty());
    // The failed look-up left its message here. Without clearing it, the last check could not tell
    // whether a successful look-up keeps the error empty.
    error.clear();
    QVERIFY(registry.kind(QStringLiteral("TrelmDataImage"), &error));
    QVERIFY(error.isEmpty());
}

QUILLORA_TEST_MAIN(tst_ComponentRegistry)
#include "tst_componentregistry.moc"
