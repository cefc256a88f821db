/*
 * Checks how an image component reads, composes and paints its picture, and how it answers changes
 * to its record. A picture file is read on the global thread pool; its result reaches the module
 * through the event loop as the scaled picture, from which the composed picture (with ring and
 * corners), the displayed picture (with opacity) and the shadow are made. Tests therefore wait for
 * the pool first and process events second before looking at pixels. The later tests pass dumps of
 * an earlier state, or a pair of records and the widget that was changed, to see whether the
 * module does nothing, redraws, reads again or fits the component's box.
 */
#include "components/image/imagesitefixture.h"
#include "core/values/dropshadowvalue.h"

#include "core/foundation/graphicsutils.h"
#include "testpaths.h"
#include "editor/resources/pickerimagewidget.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QThreadPool>

#include <QtTest>

#include <memory>

namespace {

// Pure colours keep their exact value when a one-colour picture is scaled, so inner pixels can be
// compared for equality without a tolerance.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// The component lies at (100, 100), away from the page's corner, so a change of size or border in
// a test is not mixed up with being pushed back onto the page.
TrelmDataImage imageData(const QSize &size, const QString &picture, int border = 0)
{
    TrelmDataImage data;
    data.geometry.size = size;
    data.geometry.pos = QPoint(100, 100);
    data.roll_over.setImage(picture);
    data.background.border_size = border;
    return data;
}

// What geometryChanged() started: a reload clears the shadow at once, a
// redraw composes a new picture at once.
enum Reaction { Nothing, Redraw, Reload };

} // namespace

// QFETCH and addColumn() need the type as a meta type. The macro specialises a template of Qt's
// and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Reaction)

class TestTrelmModuleImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fixedAnswers();
    void canDrop_data();
    void canDrop();
    void borderAndRoundedPicture();
    void largeRadiusRoundsThePicture();
    void opacityHalvesAlpha();
    void shadowPlacement_data();
    void shadowPlacement();
    void reflectionKeepsBorderWithoutShadow();
    void missingFileLeavesTheRing();
    void noPictureNameDrawsNoPicture();
    void linkNoticeOverThePicture();
    void resizeDragScalesTheCachedPicture();
    void latestLoadWins();
    void geometryKeepsTargetsAndMinimum_data();
    void geometryKeepsTargetsAndMinimum();
    void storedStateReaction_data();
    void storedStateReaction();
    void undoReloadsOrRedraws();
    void borderFitting_data();
    void borderFitting();
    void pictureFitting_data();
    void pictureFitting();

private:
    // A component over data whose picture has arrived.
    WysiwygComponent *loaded(const TrelmDataImage &data);
    // Calls geometryChanged() and tells from the pictures what it did.
    Reaction reactionTo(TrelmModuleImage *module, const QString &reason);

    // Built anew by init() and dropped by cleanup(), so components, files and the undo stack of
    // one test do not reach the next.
    std::unique_ptr<ImageSite> m_site;
};

void TestTrelmModuleImage::initTestCase()
{
    qRegisterMetaType<Reaction>();
}

// The pictures differ in colour so that a pixel tells which file was read, and in size for the
// fitting tests: big.png is larger than the boxes used there, small.png smaller. If one cannot be
// written, QVERIFY fails in init() and Qt Test skips the test function.
void TestTrelmModuleImage::init()
{
    m_site = std::make_unique<ImageSite>();
    QVERIFY(m_site->addPicture(QStringLiteral("red.png"), QSize(40, 20), Red));
    QVERIFY(m_site->addPicture(QStringLiteral("blue.png"), QSize(10, 10), Blue));
    QVERIFY(m_site->addPicture(QStringLiteral("big.png"), QSize(1600, 1200), Red));
    QVERIFY(m_site->addPicture(QStringLiteral("small.png"), QSize(40, 30), Blue));
}

// The order matters: running loads finish first, then their queued results are delivered while the
// components still exist, and the site goes last. Dropping it earlier would leave loads running
// past the end of the test.
void TestTrelmModuleImage::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    m_site.reset();
}

// Returns null when there is no module or no displayed picture. A missing file does not count as a
// failure: the module still composes a picture for it, which the missing-file test relies on.
// Waiting for the pool alone would not be enough, since the result is taken over when events are
// processed.
WysiwygComponent *TestTrelmModuleImage::loaded(const TrelmDataImage &data)
{
    WysiwygComponent *item = m_site->addImage(data);
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    if (!module)
        return nullptr;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // Settles the pictures' target sizes, as placing the item does.
    module->geometryChanged(QString());
    return module->displayImage().isNull() ? nullptr : item;
}

// Works only for a module that has a shadow before the call. A reload is recognised by the shadow
// being gone, so a component without one would read as Reload whatever happened. The shadow is
// tested first because a missing shadow decides the matter; after that a new cache key means that
// a new displayed picture was made.
Reaction TestTrelmModuleImage::reactionTo(TrelmModuleImage *module, const QString &reason)
{
    const qint64 before = module->displayImage().cacheKey();
    module->geometryChanged(reason);
    if (module->shadowImage().isNull())
        return Reload;
    return module->displayImage().cacheKey() != before ? Redraw : Nothing;
}

void TestTrelmModuleImage::fixedAnswers()
{
    // A module without a component behind it: these answers need no data of its own, and
    // borderSize() takes the record as an argument.
    TrelmModuleImage module;
    QVERIFY(module.isRotatable());
    QCOMPARE(module.inspectorSheetNames(),
             QStringList({"InspectorImage_general", "InspectorImage_fancybox", "InspectorHyperlink",
                          "InspectorGeometry"}));
    QCOMPARE(module.inspectorTitle(), QStringLiteral("Image properties"));
    WysiwygComponent *item = m_site->addImage(imageData(QSize(50, 50), QString()));
    QVERIFY(ImageSite::moduleOf(item)->isRotatable());
    TrelmDataImage reflected;
    reflected.background.border_size = 8;
    QCOMPARE(module.borderSize(&reflected), 8);
    reflected.has_reflexion = true;
    // The border of 8 is still stored; the reflection makes it count as 0.
    QCOMPARE(module.borderSize(&reflected), 0);
}

// The first column is a keyword that canDrop() turns into mime data; "none" stands for a null
// pointer, which must be refused and not dereferenced.
void TestTrelmModuleImage::canDrop_data()
{
    QTest::addColumn<QString>("content"); // "none", "image file", "text file", "web", "data"
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no data") << "none" << false;
    QTest::newRow("image file") << "image file" << true;
    QTest::newRow("file that is not an image") << "text file" << false;
    QTest::newRow("web address") << "web" << true;
    QTest::newRow("image data") << "data" << true;
}

void TestTrelmModuleImage::canDrop()
{
    QFETCH(QString, content);
    QFETCH(bool, accepted);
    // A text file with a picture's suffix: it has to be refused, so the decision must rest on the
    // file's content and not on its name.
    const QString textFile = m_site->imagesFolder() + QStringLiteral("notes.png");
    QFile file(textFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("just text");
    file.close();
    QMimeData mime;
    if (content == QLatin1String("image file"))
        mime.setUrls({QUrl::fromLocalFile(m_site->imagesFolder() + QStringLiteral("red.png"))});
    else if (content == QLatin1String("text file"))
        mime.setUrls({QUrl::fromLocalFile(textFile)});
    else if (content == QLatin1String("web"))
        mime.setUrls({QUrl(QStringLiteral("http://127.0.0.1:9/picture.png?size=2"))});
    else if (content == QLatin1String("data"))
        mime.setImageData(QImage(4, 4, QImage::Format_RGB32));
    TrelmModuleImage module;
    QCOMPARE(module.canDropMimeData(content == QLatin1String("none") ? nullptr : &mime), accepted);
}

// The border of 10 leaves 100 x 60 for the picture, which covers x from 10 to 109 and y from 10 to
// 69. The corner size of 5 is smaller than the border, so the rounding is used up within the ring
// and the picture keeps square corners.
void TestTrelmModuleImage::borderAndRoundedPicture()
{
    TrelmDataImage data = imageData(QSize(120, 80), QStringLiteral("red.png"), 10);
    data.background.setCornerSize(5);
    data.background.border_color = TrelmColor(Blue);
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    const TrelmModuleImage *module = ImageSite::moduleOf(item);
    QCOMPARE(module->scaledImage().size(), QSize(100, 60));
    const QImage composed = module->composedImage();
    QCOMPARE(composed.size(), QSize(120, 80));
    QCOMPARE(composed.format(), QImage::Format_ARGB32_Premultiplied);
    // The picture starts at (10, 10), with square corners.
    QCOMPARE(composed.pixelColor(10, 10), Red);
    QCOMPARE(composed.pixelColor(109, 69), Red);
    QCOMPARE(composed.pixelColor(60, 40), Red);
    // The ring, rounded outside.
    QCOMPARE(composed.pixelColor(9, 40), Blue);
    QCOMPARE(composed.pixelColor(5, 5), Blue);
    // The corner pixel lies outside the curve; a smoothed edge may leave a little colour in it, so
    // less than half coverage is accepted.
    QVERIFY(composed.pixelColor(0, 0).alpha() < 128);
}

// Without a border the radius cuts into the picture itself. The upper left arc has its centre at
// (40, 40) and radius 40; the pixel at (5, 5) is about 49 away from it and so transparent, and
// (114, 74) is its mirror image. At (60, 1) the top edge is straight, because the arcs take up x
// below 40 and from 80 on.
void TestTrelmModuleImage::largeRadiusRoundsThePicture()
{
    TrelmDataImage data = imageData(QSize(120, 80), QStringLiteral("red.png"));
    data.background.setCornerSize(40);
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    const QImage composed = ImageSite::moduleOf(item)->composedImage();
    QCOMPARE(composed.pixelColor(5, 5).alpha(), 0);
    QCOMPARE(composed.pixelColor(114, 74).alpha(), 0);
    QCOMPARE(composed.pixelColor(60, 40), Red);
    QCOMPARE(composed.pixelColor(60, 1), Red);
}

// Opacity is applied after composing: the composed picture stays at alpha 255, while the displayed
// one has 50 % of it, 127.5, hence 127 with a tolerance of 1.
void TestTrelmModuleImage::opacityHalvesAlpha()
{
    TrelmDataImage data = imageData(QSize(60, 40), QStringLiteral("red.png"));
    data.roll_over.setOpacity(50);
    data.background.shadow().mEnabled = true;
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    const TrelmModuleImage *module = ImageSite::moduleOf(item);
    QCOMPARE(module->composedImage().pixelColor(30, 20).alpha(), 255);
    QVERIFY(qAbs(module->displayImage().pixelColor(30, 20).alpha() - 127) <= 1);
    QVERIFY(!module->shadowImage().isNull());
    // The same shadow at full strength, made from the opaque composed picture. The module's own
    // shadow has to be half of it, so opacity must act on the shadow as well, and once only.
    QImage fullShadow = GraphicsUtils::shadowImage(module->composedImage(), data.background.shadow().mStrength);
    const QPoint centre(fullShadow.width() / 2, fullShadow.height() / 2);
    QVERIFY(qAbs(module->shadowImage().pixelColor(centre).alpha()
                 - fullShadow.pixelColor(centre).alpha() / 2) <= 2);
}

// The shift is the offset times cosine and sine of the angle, cut to whole pixels: 2 * 0.707 =
// 1.41 gives 1 on both axes. As y grows downwards, 90 degrees moves the shadow down and 180
// degrees to the left.
void TestTrelmModuleImage::shadowPlacement_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QPoint>("shift");
    QTest::newRow("45 degrees, 2: truncated") << 45 << 2 << QPoint(1, 1);
    QTest::newRow("90 degrees, 4") << 90 << 4 << QPoint(0, 4);
    QTest::newRow("180 degrees, 3") << 180 << 3 << QPoint(-3, 0);
}

// Paints the component and builds the same scene by hand from the module's two pictures, then
// compares whole images. That checks the position and also the order: the shadow first, the
// picture over it.
void TestTrelmModuleImage::shadowPlacement()
{
    QFETCH(int, angle);
    QFETCH(int, offset);
    QFETCH(QPoint, shift);
    TrelmDataImage data = imageData(QSize(60, 40), QStringLiteral("red.png"));
    data.background.shadow().mEnabled = true;
    data.background.shadow().mAngle = angle;
    data.background.shadow().mOffset = offset;
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    TrelmModuleImage *module = ImageSite::moduleOf(item);

    QImage painted(120, 100, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    // A margin of 30 around the component, so that a shadow reaching out to the left or above is
    // not cut off at the edge of the image.
    painter.translate(30, 30);
    module->paintComponent(&painter);
    painter.end();

    QImage expected(120, 100, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter reference(&expected);
    reference.translate(30, 30);
    QRect shadowArea(QPoint(0, 0), module->shadowImage().size());
    // The shadow is centred on the component before the shift is added. QRect::center() works in
    // whole pixels, (29, 19) here, and the module has to round the same way for the images to
    // match.
    shadowArea.moveCenter(QRect(0, 0, 60, 40).center());
    reference.drawImage(shadowArea.topLeft() + shift, module->shadowImage());
    reference.drawImage(QRect(0, 0, 60, 40), module->displayImage());
    reference.end();
    QCOMPARE(painted, expected);
}

// The reflection removes the shadow, yet the ring is still composed at its stored width of 8, with
// the picture beginning at (8, 8). This differs from borderSize(), which answers 0 for a reflected
// record.
void TestTrelmModuleImage::reflectionKeepsBorderWithoutShadow()
{
    TrelmDataImage data = imageData(QSize(60, 40), QStringLiteral("red.png"), 8);
    data.background.border_color = TrelmColor(Blue);
    data.background.shadow().mEnabled = true;
    data.has_reflexion = true;
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    const TrelmModuleImage *module = ImageSite::moduleOf(item);
    QVERIFY(module->shadowImage().isNull());
    QCOMPARE(module->composedImage().pixelColor(8, 8), Red);
    QCOMPARE(module->composedImage().pixelColor(4, 20), Blue);
}

// A file that cannot be found leaves the scaled picture null, but composing goes on: the inside
// stays transparent, the ring is drawn and throws a shadow.
void TestTrelmModuleImage::missingFileLeavesTheRing()
{
    TrelmDataImage data = imageData(QSize(60, 40), QStringLiteral("gone.png"), 4);
    data.background.border_color = TrelmColor(Blue);
    data.background.shadow().mEnabled = true;
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    const TrelmModuleImage *module = ImageSite::moduleOf(item);
    QVERIFY(module->scaledImage().isNull());
    QCOMPARE(module->composedImage().pixelColor(30, 20).alpha(), 0);
    QCOMPARE(module->composedImage().pixelColor(1, 20), Blue);
    QVERIFY(!module->shadowImage().isNull());

    // Without a border, nothing at all.
    TrelmDataImage bare = imageData(QSize(60, 40), QStringLiteral("gone.png"));
    WysiwygComponent *bareItem = loaded(bare);
    QVERIFY(bareItem);
    const QImage composed = ImageSite::moduleOf(bareItem)->composedImage();
    // Same size and format as the composed picture, because QImage compares these along with the
    // pixels.
    QImage empty(composed.size(), composed.format());
    empty.fill(Qt::transparent);
    QCOMPARE(composed, empty);
}

// Border and link are set so that they could show up; an empty picture name has to suppress both
// and leave just the placeholder.
void TestTrelmModuleImage::noPictureNameDrawsNoPicture()
{
    TrelmDataImage data = imageData(QSize(60, 40), QString(), 4);
    data.background.border_color = TrelmColor(Blue);
    data.link.setType(2);
    data.link.setUrl(QStringLiteral("http://example.org/"));
    // Makes sure the link is a real one; otherwise the missing notice would prove nothing.
    QVERIFY(data.link.isDefined());
    WysiwygComponent *item = m_site->addImage(data);
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    QVERIFY(module);
    // Whatever the folder path reads as, nothing of it is drawn: only the
    // placeholder of an empty component, without the link notice.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QImage painted(60, 40, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    module->paintComponent(&painter);
    painter.end();

    QImage placeholder(60, 40, QImage::Format_ARGB32_Premultiplied);
    placeholder.fill(Qt::white);
    QPainter expected(&placeholder);
    module->drawPlaceholder(&expected, QRect(0, 0, 60, 40), QString(), true);
    expected.end();
    QCOMPARE(painted, placeholder);
    // With a ring the pixel at (1, 20) would be blue, as the border is 4 wide. This guards against
    // the ring appearing in both images.
    QVERIFY(painted.pixelColor(1, 20) != Blue);
}

void TestTrelmModuleImage::linkNoticeOverThePicture()
{
    TrelmDataImage data = imageData(QSize(120, 80), QStringLiteral("red.png"));
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    // The notice is a picture of the installation's skin, which lies in the build.
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    auto restore = qScopeGuard([workingFolder] { QDir::setCurrent(workingFolder); });
    auto paint = [module] {
        QImage painted(120, 80, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::white);
        QPainter painter(&painted);
        module->paintComponent(&painter);
        return painted;
    };
    const QImage plain = paint();
    // The link is written straight into the record the module holds, without any notification. The
    // next paint has to pick it up from there, so the notice is not part of the cached pictures.
    auto *stored = static_cast<TrelmDataImage *>(module->data());
    stored->link.setType(2);
    stored->link.setUrl(QStringLiteral("http://example.org/"));
    const QImage linked = paint();
    QVERIFY(linked != plain);
    // Only the top right corner, where the notice goes, differs.
    QCOMPARE(linked.copy(0, 40, 120, 40), plain.copy(0, 40, 120, 40));
}

// While a drag is going on the module must not read or compose again at each step; it paints the
// picture it has, scaled to the new box.
void TestTrelmModuleImage::resizeDragScalesTheCachedPicture()
{
    WysiwygComponent *item = loaded(imageData(QSize(200, 100), QStringLiteral("red.png")));
    QVERIFY(item);
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    const qint64 cached = module->displayImage().cacheKey();
    // Has to be set before the geometry is applied, since it is what tells the module to keep its
    // cached picture.
    item->setResizing(true);
    WysiwygComponentGeometricData dragged = item->geometry();
    dragged.size = QSize(300, 300);
    item->applyGeometry(dragged);
    QCOMPARE(module->displayImage().cacheKey(), cached);

    QImage painted(300, 300, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    module->paintComponent(&painter);
    painter.end();
    // The cached 200 x 100 picture keeps its proportions in the 300 x 300 box: it becomes 300 x
    // 150 at the top. So (290, 140) is inside it and (150, 160) below it.
    QCOMPARE(painted.pixelColor(290, 140), Red);
    QCOMPARE(painted.pixelColor(150, 160), QColor(Qt::white));

    // The drag ends: the picture is read again at the new size.
    item->setResizing(false);
    // After the drag sizeChanged() starts the real load. The result arrives through the event
    // loop, hence the repeated comparison instead of a single one.
    module->sizeChanged();
    QThreadPool::globalInstance()->waitForDone();
    QTRY_COMPARE(module->composedImage().size(), QSize(300, 300));
}

// Two loads are started without waiting in between, and both finish before the check. Whatever
// order they end in, the picture asked for last must be the one shown.
void TestTrelmModuleImage::latestLoadWins()
{
    WysiwygComponent *item = loaded(imageData(QSize(60, 40), QStringLiteral("big.png")));
    QVERIFY(item);
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    // This is the live record of the component, so a name set here is what the next reloadImage()
    // reads.
    TrelmDataImage *data = ImageSite::dataOf(item);
    // The large picture takes longer to decode than the small one started
    // after it; its result must not replace the later one.
    module->reloadImage();
    data->roll_over.setImage(QStringLiteral("blue.png"));
    module->reloadImage();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(module->scaledImage().pixelColor(30, 20), Blue);
    // And the other way round.
    data->roll_over.setImage(QStringLiteral("blue.png"));
    module->reloadImage();
    data->roll_over.setImage(QStringLiteral("big.png"));
    module->reloadImage();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // Here the slow picture is the later request, so taking simply the first result to arrive, or
    // the quicker one, would fail.
    QCOMPARE(module->scaledImage().pixelColor(30, 20), Red);
}

// The minimum is twice the border plus one pixel of picture: 2 * 10 + 1 = 21. The target is the
// inside of the 120 x 80 box, 100 x 60. With the reflection the border counts as 0, which gives 1
// x 1 and the full box. The reason "resizing" must not change any of this.
void TestTrelmModuleImage::geometryKeepsTargetsAndMinimum_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("target");
    QTest::newRow("applied") << QString() << false << QSize(21, 21) << QSize(100, 60);
    QTest::newRow("resizing") << "resizing" << false << QSize(21, 21) << QSize(100, 60);
    QTest::newRow("reflection: no border") << QString() << true << QSize(1, 1) << QSize(120, 80);
}

void TestTrelmModuleImage::geometryKeepsTargetsAndMinimum()
{
    QFETCH(QString, reason);
    QFETCH(bool, reflection);
    QFETCH(QSize, minimum);
    QFETCH(QSize, target);
    TrelmDataImage data = imageData(QSize(120, 80), QStringLiteral("red.png"));
    data.roll_over.setRolloverImage(QStringLiteral("blue.png"));
    data.background.shadow().mEnabled = true;
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    TrelmDataImage *current = ImageSite::dataOf(item);
    // The state before the change, with no border, so that the values checked at the end can only
    // come from the call to geometryChanged().
    QCOMPARE(item->minimumSize(), QSize(1, 1));
    QCOMPARE(current->roll_over.image().transformation().size(), QSize(120, 80));

    // Changed behind the module's back: setting the fields alone updates neither the minimum size
    // nor the pictures' targets.
    current->background.border_size = 10;
    current->has_reflexion = reflection;
    // With the reflection on, just the sizes are checked and the kind of reaction is left open.
    if (reflection)
        module->geometryChanged(reason);
    else
        QCOMPARE(reactionTo(module, reason), Nothing);
    QCOMPARE(item->minimumSize(), minimum);
    QCOMPARE(current->roll_over.image().transformation().size(), target);
    // The roll-over picture gets the same target as the main one, since both are shown in the same
    // inside area.
    QCOMPARE(current->roll_over.rolloverImage().transformation().size(), target);
}

// What has to be read again and what can be redrawn from memory. Going from a border of 2 to 4
// shrinks the inside from 116 x 76 to 112 x 72, so the picture is needed at another size.
// Roll-over picture and link do not appear in the composed picture and cause nothing.
void TestTrelmModuleImage::storedStateReaction_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Reaction>("reaction");
    QTest::newRow("identical") << "none" << Nothing;
    QTest::newRow("opacity") << "opacity" << Redraw;
    QTest::newRow("shadow angle") << "shadow" << Redraw;
    QTest::newRow("corner radius") << "corners" << Redraw;
    QTest::newRow("border width") << "border" << Reload;
    QTest::newRow("main picture") << "picture" << Reload;
    QTest::newRow("roll-over picture") << "rollover" << Nothing;
    QTest::newRow("link") << "link" << Nothing;
    QTest::newRow("unreadable text") << "garbage" << Reload;
}

void TestTrelmModuleImage::storedStateReaction()
{
    QFETCH(QString, change);
    QFETCH(Reaction, reaction);
    TrelmDataImage data = imageData(QSize(120, 80), QStringLiteral("red.png"), 4);
    // The shadow is needed by reactionTo(), which recognises a reload by its absence.
    data.background.shadow().mEnabled = true;
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    TrelmDataImage *current = ImageSite::dataOf(item);

    TrelmDataImage previous;
    // The change goes into the copy, not into the live record: the reason passed to
    // geometryChanged() is a dump of the state before, and the module compares it with what it
    // holds now.
    previous.copyFrom(current);
    if (change == QLatin1String("opacity"))
        previous.roll_over.setOpacity(60);
    else if (change == QLatin1String("shadow"))
        previous.background.shadow().mAngle = 10;
    else if (change == QLatin1String("corners"))
        previous.background.setCornerSize(9);
    else if (change == QLatin1String("border"))
        previous.background.border_size = 2;
    else if (change == QLatin1String("picture"))
        previous.roll_over.setImage(QStringLiteral("blue.png"));
    else if (change == QLatin1String("rollover"))
        previous.roll_over.setRolloverImage(QStringLiteral("blue.png"));
    else if (change == QLatin1String("link"))
        previous.link.setWebUrl(QStringLiteral("https://example.org/"));
    // If the earlier state cannot be read, there is nothing to compare with, and the module has to
    // take the costly way and reload.
    const QString reason = change == QLatin1String("garbage")
        ? QStringLiteral("<not a dump")
        : previous.toXmlString(QStringLiteral("dump"), true);
    QCOMPARE(reactionTo(module, reason), reaction);
}

// The same decision as in the table above, this time through the scene's undo stack and in both
// directions.
void TestTrelmModuleImage::undoReloadsOrRedraws()
{
    TrelmDataImage data = imageData(QSize(120, 80), QStringLiteral("red.png"));
    data.background.shadow().mEnabled = true;
    WysiwygComponent *item = loaded(data);
    QVERIFY(item);
    TrelmModuleImage *module = ImageSite::moduleOf(item);

    // Opacity: redrawn from the picture in memory, both ways.
    TrelmDataImage changed;
    changed.copyFrom(ImageSite::dataOf(item));
    changed.roll_over.setOpacity(30);
    m_site->scene.pushPropertyChangeCommand({item}, {changed.toXmlString(QStringLiteral("dump"), true)});
    QVERIFY(!module->shadowImage().isNull());
    // 30 % of 255 is 76.5, so 76 with a tolerance of 1. No waiting comes before this check: a
    // redraw is complete when the command returns.
    QVERIFY(qAbs(module->displayImage().pixelColor(60, 40).alpha() - 76) <= 1);
    m_site->scene.undoStack()->undo();
    QVERIFY(!module->shadowImage().isNull());
    QCOMPARE(module->displayImage().pixelColor(60, 40).alpha(), 255);

    // Picture: read again.
    changed.copyFrom(ImageSite::dataOf(item));
    changed.roll_over.setImage(QStringLiteral("blue.png"));
    m_site->scene.pushPropertyChangeCommand({item}, {changed.toXmlString(QStringLiteral("dump"), true)});
    // The missing shadow shows that a load was started; the new picture itself is there after the
    // pool has finished and events have run.
    QVERIFY(module->shadowImage().isNull());
    QThreadPool::globalInstance()->waitForDone();
    QTRY_COMPARE(module->scaledImage().pixelColor(5, 5), Blue);
    m_site->scene.undoStack()->undo();
    QVERIFY(module->shadowImage().isNull());
    QThreadPool::globalInstance()->waitForDone();
    QTRY_COMPARE(module->scaledImage().pixelColor(5, 5), Red);
}

// The box grows or shrinks around the picture by the change in border on every side: 0 to 5 turns
// (50, 40, 100, 80) into (45, 35, 110, 90), and 5 to 0 goes the other way. From (1, 3) a border of
// 4 would lead to (-3, -1), so the box is moved back to (0, 0) with its new size kept. Rotation
// does not alter the sum, and the minimum is again twice the border plus one.
void TestTrelmModuleImage::borderFitting_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QRect>("fitted");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("0 to 5") << QRect(50, 40, 100, 80) << 0 << 0 << 5 << QRect(45, 35, 110, 90)
                            << QSize(11, 11);
    QTest::newRow("5 to 0") << QRect(2, 2, 110, 90) << 0 << 5 << 0 << QRect(7, 7, 100, 80)
                            << QSize(1, 1);
    QTest::newRow("kept on the page") << QRect(1, 3, 100, 80) << 0 << 0 << 4
                                      << QRect(0, 0, 108, 88) << QSize(9, 9);
    QTest::newRow("turned by 90") << QRect(50, 50, 100, 50) << 90 << 0 << 5
                                  << QRect(45, 45, 110, 60) << QSize(11, 11);
}

void TestTrelmModuleImage::borderFitting()
{
    QFETCH(QRect, box);
    QFETCH(int, rotation);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QRect, fitted);
    QFETCH(QSize, minimum);
    // Provides the module, its page and a minimum size to look at; the records being fitted are
    // separate and never become the item's data.
    WysiwygComponent *item = m_site->addImage(imageData(QSize(10, 10), QStringLiteral("red.png")));
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    TrelmDataImage data = imageData(box.size(), QStringLiteral("red.png"), before);
    data.geometry.pos = box.topLeft();
    data.geometry.rot = rotation;
    // Unrelated to the box on purpose, so that the final check shows the stored proportions were
    // left alone.
    data.geometry.size_kp_ratio = QSize(7, 3);
    TrelmDataImage reference;
    reference.copyFrom(&data);
    reference.background.border_size = after;

    QComboBox combo;
    // The module recognises the changed widget by its object name, so renaming it in the editor's
    // form would switch this fitting off.
    combo.setObjectName(QStringLiteral("cb_border_size"));
    // The first record is the state shown and is only read; the second holds the edit and receives
    // the fitted box. True means the geometry was adapted.
    QVERIFY(module->onPropertyChanged(&combo, &data, &reference));
    QCOMPARE(QRect(reference.geometry.pos, reference.geometry.size), fitted);
    QCOMPARE(reference.geometry.rot, rotation);
    QCOMPARE(reference.geometry.size_kp_ratio, QSize(7, 3));
    QCOMPARE(item->minimumSize(), minimum);
    // The data shown stays as it was.
    QCOMPARE(QRect(data.geometry.pos, data.geometry.size), box);
}

// Rows for choosing another picture or switching the proportions. A box that is fitted keeps its
// centre unless the page's edge forces it to move, and takes its proportions from the picture when
// its chooser has read it, otherwise from those stored in the record.
void TestTrelmModuleImage::pictureFitting_data()
{
    // "picker" (has read the new picture), "unread picker", "other picker",
    // "object", "combo"
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("newPicture"); // empty: the same picture
    QTest::addColumn<bool>("keepRatioBefore");
    QTest::addColumn<bool>("keepRatioAfter");
    QTest::addColumn<QSize>("reference");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QRect>("fitted");
    QTest::addColumn<QSize>("referenceAfter");

    // The centre (175, 150) stays: 200 x 150 around it begins at (75, 75). The box takes the
    // picture's 4:3, and the picture's real size becomes the stored proportions.
    QTest::newRow("large picture, small box")
        << "picker" << QRect(100, 100, 150, 100) << 0 << "big.png" << false << false
        << QSize(100, 100) << true << QRect(75, 75, 200, 150) << QSize(1600, 1200);
    // A small picture is not enlarged to the old box: around the centre (350, 350) it gets its own
    // 40 x 30, beginning at (330, 335).
    QTest::newRow("small picture, large box")
        << "picker" << QRect(200, 200, 300, 300) << 0 << "small.png" << true << true
        << QSize(100, 100) << true << QRect(330, 335, 40, 30) << QSize(40, 30);
    // The border is added outside the picture: 40 + 20 by 30 + 20 gives 60 x 50, around the centre
    // (360, 360). The stored proportions leave the border out.
    QTest::newRow("small picture with a border")
        << "picker" << QRect(200, 200, 320, 320) << 10 << "small.png" << true << true
        << QSize(100, 100) << true << QRect(330, 335, 60, 50) << QSize(40, 30);
    // Centred on (1000, 150) the picture would begin at x = 980; it is moved left to 940, so that
    // it ends at 980. The vertical position needs no correction.
    QTest::newRow("kept inside the page")
        << "picker" << QRect(950, 100, 100, 100) << 0 << "small.png" << true << true
        << QSize(100, 100) << true << QRect(940, 135, 40, 30) << QSize(40, 30);
    // The sender is no chooser, so the new picture's size is not known here. The stored 1:1 is
    // fitted into the 150 x 100 box, giving 100 x 100 around the same centre.
    QTest::newRow("chosen elsewhere: stored proportions")
        << "object" << QRect(100, 100, 150, 100) << 0 << "big.png" << false << false
        << QSize(100, 100) << true << QRect(125, 100, 100, 100) << QSize(100, 100);
    // The right chooser, but it has no size to offer yet, so it must be treated like an unknown
    // sender and its invalid size must not reach the geometry.
    QTest::newRow("chooser still reading: stored proportions")
        << "unread picker" << QRect(100, 100, 150, 100) << 0 << "big.png" << false << false
        << QSize(100, 100) << true << QRect(125, 100, 100, 100) << QSize(100, 100);
    // This chooser has read a picture, but its object name is that of another one, so its size is
    // not used for the main picture.
    QTest::newRow("another chooser: stored proportions")
        << "other picker" << QRect(100, 100, 150, 100) << 0 << "big.png" << true << true
        << QSize(100, 100) << true << QRect(125, 100, 100, 100) << QSize(100, 100);
    // Switching the proportions on fits 4:3 into the 200 x 200 box: 200 x 150, moved down by 25 to
    // stay centred. Switching them off, in the next row, leaves the box alone.
    QTest::newRow("keep proportions switched on")
        << "object" << QRect(100, 100, 200, 200) << 0 << QString() << false << true
        << QSize(4, 3) << true << QRect(100, 125, 200, 150) << QSize(4, 3);
    QTest::newRow("keep proportions switched off")
        << "object" << QRect(100, 100, 200, 200) << 0 << QString() << true << false
        << QSize(4, 3) << false << QRect(100, 100, 200, 200) << QSize(4, 3);
    // Picture and proportions are the same in both records and just the opacity differs, so the
    // box is not touched and the answer is false.
    QTest::newRow("another change")
        << "object" << QRect(100, 100, 200, 200) << 0 << QString() << true << true
        << QSize(4, 3) << false << QRect(100, 100, 200, 200) << QSize(4, 3);
    QTest::newRow("another combo box")
        << "combo" << QRect(100, 100, 200, 200) << 0 << QString() << true << true
        << QSize(4, 3) << false << QRect(100, 100, 200, 200) << QSize(4, 3);
}

void TestTrelmModuleImage::pictureFitting()
{
    QFETCH(QString, sender);
    QFETCH(QRect, box);
    QFETCH(int, border);
    QFETCH(QString, newPicture);
    QFETCH(bool, keepRatioBefore);
    QFETCH(bool, keepRatioAfter);
    QFETCH(QSize, reference);
    QFETCH(bool, changed);
    QFETCH(QRect, fitted);
    QFETCH(QSize, referenceAfter);

    WysiwygComponent *item = m_site->addImage(imageData(QSize(10, 10), QStringLiteral("red.png")));
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    TrelmDataImage data = imageData(box.size(), QStringLiteral("red.png"), border);
    data.geometry.pos = box.topLeft();
    data.geometry.kp_ratio = keepRatioBefore;
    data.geometry.size_kp_ratio = reference;
    TrelmDataImage referenceData;
    referenceData.copyFrom(&data);
    referenceData.geometry.kp_ratio = keepRatioAfter;
    // Without a new picture the opacity is changed instead, so the two records differ in every row
    // and a false answer is not merely due to equal records.
    if (!newPicture.isEmpty())
        referenceData.roll_over.setImage(newPicture);
    else
        referenceData.roll_over.setOpacity(40);

    PickerImageWidget picker;
    picker.setObjectName(sender == QLatin1String("other picker") ? QStringLiteral("bt_image_1")
                                                                 : QStringLiteral("bt_image_0"));
    ImageResource chosen;
    picker.bind(&chosen);
    // A chooser that has read nothing reports an invalid size; the "unread picker" row goes on in
    // this state.
    QCOMPARE(picker.imageSize(), QSize(-1, -1));
    if (sender == QLatin1String("picker") || sender == QLatin1String("other picker")) {
        // The user's choice is announced once the chooser has read it.
        QSignalSpy announced(&picker, &PickerImageWidget::valueXmlChanged);
        // The reading goes on after this call returns. The spy was created first, and wait() runs
        // the event loop until the signal comes or its time is up; without it the size checked
        // next would still be invalid.
        picker.setImageName(newPicture, false);
        QVERIFY(announced.wait());
        QVERIFY(picker.imageSize().isValid());
    }
    QComboBox combo;
    combo.setObjectName(QStringLiteral("cb_opacity"));
    QObject object;
    QObject *widget = &object;
    // Matches the three chooser variants at once; what sets them apart is the object name and
    // whether a picture was read. The remaining senders are a combo box with an unrelated name and
    // a plain QObject without one.
    if (sender.endsWith(QLatin1String("picker")))
        widget = &picker;
    else if (sender == QLatin1String("combo"))
        widget = &combo;

    QCOMPARE(module->onPropertyChanged(widget, &data, &referenceData), changed);
    QCOMPARE(QRect(referenceData.geometry.pos, referenceData.geometry.size), fitted);
    QCOMPARE(referenceData.geometry.size_kp_ratio, referenceAfter);
    // A fitted box always ends up with its proportions kept, even where the edited record had that
    // switched off, as in the first row.
    if (changed)
        QVERIFY(referenceData.geometry.kp_ratio);
}

QUILLORA_TEST_MAIN(TestTrelmModuleImage)
#include "tst_trelmmoduleimage.moc"
