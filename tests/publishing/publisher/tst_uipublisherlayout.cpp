#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "widgets/styled/detailledview.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Holds the build on its page until the test lets it go.
class HeldComponent : public TestPageComponent
{
public:
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        entered.release();
        gate.tryAcquire(1, 20000);
    }

    static inline QSemaphore entered{0};
    static inline QSemaphore gate{0};
};

} // namespace

// The publication dialog keeps its size and its layout while the run's
// messages come, short or long: a file of a long name on its way, a long
// reason at the end. Real runs into a local folder, offscreen.
class TestUIPublisherLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void longMessagesKeepTheLayout();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestUIPublisherLayout::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
}

void TestUIPublisherLayout::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestUIPublisherLayout::longMessagesKeepTheLayout()
{
    PublishSite site;
    // The run waits on this page while the test sends its message.
    WebPageData *page = site.site.addPage("held.wpml");
    SiteFolder::addComponent<HeldComponent>(page, QRect(0, 0, 10, 10));
    // The synchronisation copy cannot be written: the run ends on a reason
    // that names its long path.
    QVERIFY(TestFiles::writeText(site.site.root() + "$synchro", "<not a folder>"));
    PublisherInformations info =
        site.informations(PublishSite::Target::Folder, m_dir.filePath("www/"));
    UIPublisher dialog(nullptr, &info);
    auto *details = dialog.findChild<DetailledView *>("dvDetails");
    QSignalSpy settled(details, &DetailledView::updateGeometryRequested);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(HeldComponent::entered.tryAcquire(1, 20000));
    // The dialog opens with its log folded away, and takes its size then.
    QVERIFY(settled.count() > 0 || settled.wait());
    auto *closeButton =
        dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Close);
    dialog.grab();
    const QSize size = dialog.size();

    // A file of a short name on its way, then one of a long name.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "internal_transfertStarted",
                                      Q_ARG(QString, QStringLiteral("media/a.jpeg"))));
    dialog.grab();
    const QRect detailsPlace = details->geometry();
    const QString longName = QStringLiteral("une photo de la chambre d'hôtes avec vue sur le "
                                            "jardin, prise en été depuis la terrasse du haut")
                                 .repeated(3);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "internal_transfertStarted",
                                      Q_ARG(QString, "media/" + longName + ".jpeg")));
    dialog.grab();
    QCOMPARE(dialog.size(), size);
    QCOMPARE(details->geometry(), detailsPlace);

    // The long reason at the end.
    HeldComponent::gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(closeButton->isEnabled(), 60000);
    QVERIFY(dialog.findChild<QLabel *>("lInformations")->text().size() > 80);
    dialog.grab();
    QCOMPARE(dialog.size(), size);
}

QUILLORA_TEST_MAIN(TestUIPublisherLayout)
#include "tst_uipublisherlayout.moc"
