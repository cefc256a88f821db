/*
 * Exercises how a resource reference tracks changes, encodes its names and passes through XML. A
 * change raises a pending flag, commitModification() turns that flag into a new modification id
 * and drops the published id, and setPublishedId() then marks the reference as published again,
 * which is the order publish() follows. The XML tests read text into an object and check its
 * getters, including what an element that was left out does to them. The stamp tests go through
 * the same pending and commit steps and add touch(), which renews the id with nothing pending.
 * Each test builds its own objects, so none depends on another having run.
 */
#include "core/foundation/textutils.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/resources/filereference.h"
#include "model/resources/imageresource.h"
#include "model/resources/modificationstamp.h"
#include "model/resources/pagereference.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// A reference of no particular kind, as only the base writes it.
class PlainReference : public ResourceReference
{
public:
    const QString &name() const override { return m_name; }
    void clear() override { m_name.clear(); }
    // Stores the text and nothing else: unlike setName() on file and page references, it does not
    // mark the reference as modified.
    void setName(const QString &name) override { m_name = name; }

private:
    QString m_name;
};

// Gives the stamp a parent element, because the stamp tests read it as a nested object through
// fromXmlString() of the holder.
class StampHolder : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        // The name has to match the element in the rows of stampReadWithoutIdGetsOne_data();
        // otherwise the id "abc" would not reach the stamp.
        mapObject(ctx, QStringLiteral("synchro"), &stamp);
    }
    ModificationStamp stamp;
};

// A published reference: committed once, then given a published id.
template<class Reference>
void publish(Reference &reference, const QString &publishedId)
{
    // Must come before the commit, since a commit with nothing pending leaves both ids as they
    // are.
    reference.setModified(true);
    reference.commitModification();
    // Must follow the commit, which clears the published id. The setter raises no pending flag, so
    // a further commit keeps the id given here.
    reference.setPublishedId(publishedId);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is not a
// test itself: it runs before the slot of the same name and supplies the rows, and that test then
// runs once for each row.
class TestResourceReference : public QObject
{
    Q_OBJECT

private slots:
    void newModificationIdStartsWithTheAddressInBase36();
    void commitGivesNewIdAndClearsPublishedId();
    void commitWithoutChangeKeepsEverything();
    void commitsWithinOneMillisecondDiffer();
    void settingTheSameNameMarksNothing_data();
    void settingTheSameNameMarksNothing();
    void emptyNameClearsPublishedIdOfPagesOnly();
    void encoders_data();
    void encoders();
    void encodedNamesOutsideLatin1StayDistinct();
    void encodedPublishedId();
    void publishedUrl_data();
    void publishedUrl();
    void kindIsWrittenOnlyWhenSet();
    void kindZeroReadsBackAsWritten_data();
    void kindZeroReadsBackAsWritten();
    void storedKindOverwritesTheClassKind();
    void fileReferenceRoundTrip();
    void pageReferenceWritesRefOnlyWithAName();
    void readingOverAChangedReferenceRestoresWhatWasLeftOut();
    void loadedReferenceIsNotPending();
    void stampReadWithoutIdGetsOne_data();
    void stampReadWithoutIdGetsOne();
    void stampTouchAlwaysRenews();
    void versionMarkIsNewWithEveryVersion();
};

void TestResourceReference::newModificationIdStartsWithTheAddressInBase36()
{
    // 0xA1B2C0 is 10597056, which is 6*36^4 + 11*36^3 + 4*36^2 + 26*36 + 24. With a to z standing
    // for 10 to 35, the digits read "6b4qo". The pointer serves as a number only and refers to no
    // object.
    const QString id = ResourceReference::newModificationId(reinterpret_cast<void *>(0xA1B2C0));
    QVERIFY2(id.startsWith(QLatin1String("6b4qo")), qPrintable(id));
    // Something has to follow the five address characters, or two ids made for the same address
    // would be equal.
    QVERIFY(id.size() > 5);
    for (const QChar c : id)
        QVERIFY2(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')), qPrintable(id));
}

void TestResourceReference::commitGivesNewIdAndClearsPublishedId()
{
    FileReference reference(QStringLiteral("a.pdf"));
    publish(reference, QStringLiteral("a.pdf"));
    const QString publishedState = reference.modificationId();
    QVERIFY(!publishedState.isEmpty());

    // A new name only raises the pending flag. Until the commit, both ids go on describing the
    // state that was published.
    reference.setFileName(QStringLiteral("b.pdf"));
    QVERIFY(reference.isModified());
    QCOMPARE(reference.modificationId(), publishedState); // not yet committed
    QCOMPARE(reference.publishedId(), QStringLiteral("a.pdf"));

    // The commit does three things together: it lowers the flag, makes a new modification id and
    // empties the published id, so the reference no longer counts as published.
    reference.commitModification();
    QVERIFY(!reference.isModified());
    QVERIFY(reference.modificationId() != publishedState);
    QVERIFY(reference.publishedId().isEmpty());
}

void TestResourceReference::commitWithoutChangeKeepsEverything()
{
    PageReference reference(QStringLiteral("index.wpml"));
    publish(reference, QStringLiteral("index.html"));
    const QString id = reference.modificationId();

    // publish() has already used up its pending change, so neither of these commits finds one.
    // Called twice to show that repeating it changes nothing either.
    reference.commitModification();
    reference.commitModification();
    QCOMPARE(reference.modificationId(), id);
    QCOMPARE(reference.publishedId(), QStringLiteral("index.html"));
}

void TestResourceReference::commitsWithinOneMillisecondDiffer()
{
    // A change committed right after the last one must never get that id
    // back, or the change would count as published.
    ImageResource image(QStringLiteral("a.png"));
    // Holds the ids of all earlier rounds, so an id that returns after several commits is caught
    // as well as one repeated at once.
    QSet<QString> ids;
    for (int i = 0; i < 200; ++i) {
        image.setModified(true);
        image.commitModification();
        QVERIFY2(!ids.contains(image.modificationId()), qPrintable(image.modificationId()));
        ids.insert(image.modificationId());
    }
    ModificationStamp stamp;
    // Starts empty, so the first round also requires touch() to produce an id that is not empty.
    // From then on each id is compared with the one just before it.
    QString last;
    for (int i = 0; i < 200; ++i) {
        stamp.touch();
        QVERIFY(stamp.modificationId() != last);
        last = stamp.modificationId();
    }
}

void TestResourceReference::settingTheSameNameMarksNothing_data()
{
    QTest::addColumn<int>("kind");
    // The cast makes the value match the int column; Qt Test rejects a row whose value has another
    // type than its column.
    QTest::newRow("file") << int(ResourceReference::FileKind);
    QTest::newRow("page") << int(ResourceReference::PageKind);
}

void TestResourceReference::settingTheSameNameMarksNothing()
{
    QFETCH(int, kind);
    std::unique_ptr<ResourceReference> reference;
    if (kind == ResourceReference::FileKind)
        reference = std::make_unique<FileReference>(QStringLiteral("x"));
    else
        reference = std::make_unique<PageReference>(QStringLiteral("x"));
    // A name given to the constructor is the starting state, not a change, so the reference begins
    // with nothing pending.
    QVERIFY(!reference->isModified());
    // The setter compares before it marks: "x" over "x" leaves the flag down, while "y" below
    // raises it.
    reference->setName(QStringLiteral("x"));
    QVERIFY(!reference->isModified());
    reference->setName(QStringLiteral("y"));
    QVERIFY(reference->isModified());
    QCOMPARE(reference->name(), QStringLiteral("y"));
}

void TestResourceReference::emptyNameClearsPublishedIdOfPagesOnly()
{
    PageReference page(QStringLiteral("p.wpml"));
    publish(page, QStringLiteral("p.html"));
    // Clearing a page drops its published id at once, before any commit, and still leaves the
    // change pending.
    page.clear();
    QVERIFY(page.publishedId().isEmpty());
    QVERIFY(page.isModified());

    FileReference file(QStringLiteral("f.pdf"));
    publish(file, QStringLiteral("f.pdf"));
    file.clear();
    // A file reference keeps its published id when its name is cleared. Only the commit that
    // follows removes it, as it does for any pending change.
    QCOMPARE(file.publishedId(), QStringLiteral("f.pdf"));
    file.commitModification();
    QVERIFY(file.publishedId().isEmpty());
}

void TestResourceReference::encoders_data()
{
    // Both encoders write the UTF-8 bytes as lower-case %xx and leave letters, digits, dot and
    // underscore alone. They differ on two characters: the file name form also escapes the hyphen
    // (%2d) and the slash (%2f), so a path becomes a single name, while the URL form keeps both.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("urlPath");
    QTest::newRow("hyphen and space") << QStringLiteral("a-b c.jpg") << QStringLiteral("a%2db%20c.jpg")
                                      << QStringLiteral("a-b%20c.jpg");
    // A browser asks for the UTF-8 name, which the published file has.
    QTest::newRow("latin-1") << QStringLiteral("\u00e9t\u00e9") << QStringLiteral("%c3%a9t%c3%a9")
                             << QStringLiteral("%c3%a9t%c3%a9");
    QTest::newRow("path") << QStringLiteral("img/Logo_2.PNG") << QStringLiteral("img%2fLogo_2.PNG")
                          << QStringLiteral("img/Logo_2.PNG");
    QTest::newRow("quote and percent") << QStringLiteral("it's 100%") << QStringLiteral("it%27s%20100%25")
                                       << QStringLiteral("it%27s%20100%25");
    // U+20AC takes three bytes in UTF-8, e2 82 ac, so one character becomes three escapes.
    QTest::newRow("outside latin-1") << QStringLiteral("\u20ac.png") << QStringLiteral("%e2%82%ac.png")
                                     << QStringLiteral("%e2%82%ac.png");
    // One character held as two UTF-16 units. The pair has to be converted together to give the
    // four bytes f0 9f 98 80; taken one by one, the halves have no valid UTF-8 form.
    QTest::newRow("surrogate pair") << QString::fromUtf8("\xf0\x9f\x98\x80") << QStringLiteral("%f0%9f%98%80")
                                    << QStringLiteral("%f0%9f%98%80");
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestResourceReference::encoders()
{
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QFETCH(QString, urlPath);
    QCOMPARE(ResourceReference::encodeFileName(text), fileName);
    QCOMPARE(ResourceReference::encodeUrlPath(text), urlPath);
}

void TestResourceReference::encodedNamesOutsideLatin1StayDistinct()
{
    // Neither character exists in Latin-1, so a conversion to that set would lose what tells them
    // apart. As UTF-8 they are e4 b8 80 and e4 ba 8c, which keeps the names different and contains
    // no zero byte.
    const QString first = ResourceReference::encodeFileName(QStringLiteral("\u4e00.png"));
    const QString second = ResourceReference::encodeFileName(QStringLiteral("\u4e8c.png"));
    QVERIFY(first != second);
    QVERIFY(!first.contains(QLatin1String("%00")));
}

void TestResourceReference::encodedPublishedId()
{
    ImageResource image(QStringLiteral("my photo.jpg"));
    image.setPublishedId(QStringLiteral("my photo-1.jpg"));
    // A null context is accepted. The hyphen comes out as %2d, so the published id is encoded by
    // the file name rules, not the URL ones.
    QCOMPARE(image.encodedPublishedId(nullptr), QStringLiteral("my%20photo%2d1.jpg"));
    // With no image name the result is empty even though a published id is set: the name decides
    // whether there is anything to point to.
    image.setImageName(QString());
    image.setPublishedId(QStringLiteral("kept.jpg"));
    QCOMPARE(image.encodedPublishedId(nullptr), QString());
}

void TestResourceReference::publishedUrl_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("expected");
    // The context decides the form. Without one, the plain name comes back unencoded. Page
    // generation gives the published id encoded by the URL rules, so "pub a-1.png" becomes
    // "pub%20a-1.png" with its hyphen kept, followed by the modification id as the v parameter.
    // The editor gives an image its path below the root folder, unencoded, and gives files and
    // pages an empty string.
    const int image = ResourceReference::ImageKind;
    const int file = ResourceReference::FileKind;
    const int page = ResourceReference::PageKind;
    QTest::newRow("no context") << image << QStringLiteral("a b.png") << "none" << QStringLiteral("a b.png");
    QTest::newRow("page generation") << image << QStringLiteral("a b.png") << "page"
                                     << QStringLiteral("pub%20a-1.png?v=MOD");
    QTest::newRow("editor, image") << image << QStringLiteral("a b.png") << "editor"
                                   << QStringLiteral("/site/resources/images/a b.png");
    QTest::newRow("editor, file") << file << QStringLiteral("f.pdf") << "editor" << QString();
    QTest::newRow("editor, page") << page << QStringLiteral("p.wpml") << "editor" << QString();
    // An empty name gives an empty result in both cases, although the test sets a published id on
    // the reference in every row.
    QTest::newRow("empty name, page generation") << image << QString() << "page" << QString();
    QTest::newRow("empty name, no context") << file << QString() << "none" << QString();
}

void TestResourceReference::publishedUrl()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, context);
    QFETCH(QString, expected);

    std::unique_ptr<ResourceReference> reference;
    if (kind == ResourceReference::ImageKind)
        reference = std::make_unique<ImageResource>(name);
    else if (kind == ResourceReference::FileKind)
        reference = std::make_unique<FileReference>(name);
    else
        reference = std::make_unique<PageReference>(name);
    // Set directly rather than through a commit, so that the expected URL can contain a fixed id.
    reference->setModificationId(QStringLiteral("MOD"));
    reference->setPublishedId(QStringLiteral("pub a-1.png"));

    // Each object below is handed a pointer to an earlier one. Declared in this order they are
    // destroyed in reverse, so nothing outlives what it points to.
    WebProject project;
    project.projectContext().setRootFolder(QStringLiteral("/site/"));
    GlobalHTMLGenerationContext run(&project, nullptr);
    HTMLGenerationContext pageContext(&run, QStringLiteral("index.wpml"));
    pageContext.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    HTMLElementTemplateContext generating(&pageContext);
    // Built from the project alone, with no page being generated, the context reports itself as
    // the internal preview.
    HTMLElementTemplateContext editor(&project);
    QVERIFY(!generating.isInternalPreview());
    QVERIFY(editor.isInternalPreview());

    // Stays null for the "none" rows, which is how publishedUrl() is asked for the plain name.
    const HTMLElementTemplateContext *used = nullptr;
    if (context == QLatin1String("page"))
        used = &generating;
    else if (context == QLatin1String("editor"))
        used = &editor;
    QCOMPARE(reference->publishedUrl(used), expected);
}

void TestResourceReference::kindIsWrittenOnlyWhenSet()
{
    PlainReference plain;
    plain.setName(QStringLiteral("x"));
    // The base has no kind of its own, so no type element is written. A file reference writes its
    // kind, 3, even when it has no name.
    QVERIFY(!plain.toXmlString(QStringLiteral("r"), false).contains(QLatin1String("type")));
    FileReference file;
    QVERIFY(file.toXmlString(QStringLiteral("r"), false).contains(QLatin1String("<type val=\"3\"")));
}

void TestResourceReference::kindZeroReadsBackAsWritten_data()
{
    QTest::addColumn<int>("classKind");
    QTest::newRow("image") << int(ResourceReference::ImageKind);
    QTest::newRow("page") << int(ResourceReference::PageKind);
    QTest::newRow("file") << int(ResourceReference::FileKind);
}

// A stored kind 0 read into a class of another kind is written so that it
// reads back as 0, not as the class's kind.
void TestResourceReference::kindZeroReadsBackAsWritten()
{
    QFETCH(int, classKind);
    // The return type is spelled out because the branches return pointers to different classes,
    // which could not be deduced as one type.
    const auto make = [classKind]() -> std::unique_ptr<ResourceReference> {
        switch (classKind) {
        case ResourceReference::ImageKind: return std::make_unique<ImageResource>();
        case ResourceReference::PageKind: return std::make_unique<PageReference>();
        default: return std::make_unique<FileReference>();
        }
    };
    const auto stored = make();
    // The zero in the XML replaces the kind the constructor gave.
    QVERIFY(stored->fromXmlString(QStringLiteral("<r><type val=\"0\"/></r>"), QStringLiteral("r")));
    QCOMPARE(stored->kind(), 0);
    const auto read = make();
    // A fresh object starts with the class's own kind again, so it can reach 0 only if the zero
    // was really written out. Leaving it out as unset would bring the class's kind back.
    QVERIFY(read->fromXmlString(stored->toXmlString(QStringLiteral("r"), true), QStringLiteral("r")));
    QCOMPARE(read->kind(), 0);
}

void TestResourceReference::storedKindOverwritesTheClassKind()
{
    PageReference page;
    // The kind read is taken as it stands and not checked against the class: the object remains a
    // PageReference, still reads its page name from ref, and reports kind 4.
    QVERIFY(page.fromXmlString(QStringLiteral("<r><type val=\"4\"/><ref val=\"p.wpml\"/></r>"),
                               QStringLiteral("r")));
    QCOMPARE(page.kind(), 4);
    QCOMPARE(page.pageName(), QStringLiteral("p.wpml"));
}

void TestResourceReference::fileReferenceRoundTrip()
{
    FileReference file(QStringLiteral("doc.pdf"));
    file.setMultilang(true);
    file.setModificationId(QStringLiteral("m1"));
    file.setPublishedId(QStringLiteral("doc.pdf"));
    const QString xml = file.toXmlString(QStringLiteral("file"), false);
    // The order of the elements is part of the stored form: the ids first, then the name, then
    // what the file class adds.
    QVERIFY(xml.indexOf(QLatin1String("sync_pub")) < xml.indexOf(QLatin1String("<ref")));
    QVERIFY(xml.indexOf(QLatin1String("<ref")) < xml.indexOf(QLatin1String("multilang")));

    FileReference read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("file")));
    QCOMPARE(read.fileName(), QStringLiteral("doc.pdf"));
    // setMultilang() and isLanguageDependent() are the two ends of the same stored flag.
    QVERIFY(read.isLanguageDependent());
    QCOMPARE(read.modificationId(), QStringLiteral("m1"));
    QCOMPARE(read.publishedId(), QStringLiteral("doc.pdf"));
    QCOMPARE(read.kind(), int(ResourceReference::FileKind));
}

void TestResourceReference::pageReferenceWritesRefOnlyWithAName()
{
    PageReference empty;
    // A page without a name writes no ref element at all, rather than one with an empty value.
    QVERIFY(!empty.toXmlString(QStringLiteral("home_page"), false).contains(QLatin1String("<ref")));
    PageReference named(QStringLiteral("index.wpml"));
    QVERIFY(named.toXmlString(QStringLiteral("home_page"), false).contains(QLatin1String("<ref val=\"index.wpml\"")));
}

void TestResourceReference::readingOverAChangedReferenceRestoresWhatWasLeftOut()
{
    // An undo step reads the earlier stored form over the live object: a
    // kind that form leaves out must not survive from the newer state. A form
    // without "type" gives the class's own kind back.
    FileReference file;
    // Remembered before reading, so the last check compares with what the constructor gave and not
    // with a number written here.
    const int classKind = file.kind();
    QVERIFY(file.fromXmlString(QStringLiteral("<r><type val=\"2\"/></r>"), QStringLiteral("r")));
    QCOMPARE(file.kind(), 2);
    QVERIFY(file.fromXmlString(QStringLiteral("<r/>"), QStringLiteral("r")));
    QCOMPARE(file.kind(), classKind);
}

void TestResourceReference::loadedReferenceIsNotPending()
{
    FileReference file;
    // Leaves a change pending on purpose, so that the read has a raised flag to lower.
    file.setFileName(QStringLiteral("a"));
    QVERIFY(file.isModified());
    QVERIFY(file.fromXmlString(QStringLiteral("<r><sync_mod val=\"m\"/><ref val=\"b\"/></r>"),
                               QStringLiteral("r")));
    QVERIFY(!file.isModified());
    // Shows why the flag must be down after loading: were it still up, this commit would replace
    // the stored id "m" and the reference would seem changed merely by being read.
    file.commitModification();
    QCOMPARE(file.modificationId(), QStringLiteral("m"));
}

void TestResourceReference::stampReadWithoutIdGetsOne_data()
{
    QTest::addColumn<QString>("xml");
    // True where the stored id must survive. An empty value and a missing element are treated
    // alike: both get a new id.
    QTest::addColumn<bool>("keeps");
    QTest::newRow("with id") << QStringLiteral("<h><synchro><synchro_modification val=\"abc\"/></synchro></h>") << true;
    QTest::newRow("empty id") << QStringLiteral("<h><synchro><synchro_modification val=\"\"/></synchro></h>") << false;
    QTest::newRow("no element") << QStringLiteral("<h><synchro/></h>") << false;
}

void TestResourceReference::stampReadWithoutIdGetsOne()
{
    QFETCH(QString, xml);
    QFETCH(bool, keeps);
    StampHolder holder;
    QVERIFY(holder.fromXmlString(xml, QStringLiteral("h")));
    if (keeps) {
        QCOMPARE(holder.stamp.modificationId(), QStringLiteral("abc"));
    } else {
        QVERIFY(!holder.stamp.modificationId().isEmpty());
        QVERIFY(holder.stamp.modificationId() != QLatin1String("abc"));
    }
    // The replacement id is already in force after reading and leaves no change waiting for a
    // commit.
    QVERIFY(!holder.stamp.isPending());
}

void TestResourceReference::stampTouchAlwaysRenews()
{
    ModificationStamp stamp;
    // Setting an id does not mark the stamp as pending, so the commit below keeps "old".
    stamp.setModificationId(QStringLiteral("old"));
    stamp.commit();
    QCOMPARE(stamp.modificationId(), QStringLiteral("old"));
    stamp.setPending(true);
    stamp.commit();
    const QString committed = stamp.modificationId();
    QVERIFY(committed != QLatin1String("old"));
    // Nothing is pending here, as the commit above has lowered the flag, yet touch() still makes a
    // new id.
    stamp.touch();
    QVERIFY(stamp.modificationId() != committed);
    QVERIFY(!stamp.isPending());
}

void TestResourceReference::versionMarkIsNewWithEveryVersion()
{
    // The mark a browser tells a file's versions by: never one it had,
    // whether the id is renewed within one millisecond, by another file's
    // stamp, or later than one an earlier run stored.
    const QString moment =
        TextUtils::timestampIdFor(QDateTime(QDate(2024, 3, 31), QTime(2, 30, 0, 5)));
    ModificationStamp stored;
    // The mark is the tail of the id, its last ten characters, so the leading part added here must
    // not show up in it.
    stored.setModificationId(QStringLiteral("xhd1dje54") + moment);
    QCOMPARE(stored.versionMark(), moment);
    ModificationStamp other;
    // Seeded with the stored mark, so a touch() that gave the same mark again would fail in the
    // first round.
    QSet<QString> marks{stored.versionMark()};
    for (int i = 0; i < 200; ++i) {
        // Even rounds renew the stored stamp and odd rounds the other one, with a single set for
        // both. Marks therefore have to differ between stamps too, even when many rounds fall
        // within the same millisecond.
        ModificationStamp &stamp = i % 2 ? other : stored;
        stamp.touch();
        QVERIFY2(!marks.contains(stamp.versionMark()), qPrintable(stamp.versionMark()));
        marks.insert(stamp.versionMark());
        QCOMPARE(stamp.versionMark().size(), 10);
        // Ties the mark to the id: it is cut from the id's end, so it needs no storage of its own
        // and changes along with it.
        QVERIFY(stamp.modificationId().endsWith(stamp.versionMark()));
    }
}

QUILLORA_TEST_GUILESS_MAIN(TestResourceReference)
#include "tst_resourcereference.moc"
