#include "support/testcomponentdata.h"
#include "generation/siterunfixture.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/foundation/filesystemutil.h"
#include "model/values/languagedependantdatapage.h"
#include "model/output/projectgeneration.h"
#include "model/output/protectedpagesgate.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webpagedata.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

#include <dlfcn.h>

// While armed, notes the threads that remove the temporary files a run
// leaves beside the pages it writes (".<page>.html<...>.<random>.part"): on
// a disk whose removals wait for the disk, those threads wait.
namespace RemovalWatch {
std::atomic<bool> armed{false};
QMutex mutex;
QSet<Qt::HANDLE> threads;
int removals = 0;
} // namespace RemovalWatch

// Every removal of a file the test program makes, its libraries' included,
// calls the C library's unlink(): this one, which notes it and hands it on.
extern "C" int unlink(const char *path)
{
    using Unlink = int (*)(const char *);
    static const auto removeFile = reinterpret_cast<Unlink>(::dlsym(RTLD_NEXT, "unlink"));
    const auto isPagePart = [](const QByteArray &name) {
        return name.endsWith(".part") && name.mid(name.lastIndexOf('/') + 1).contains(".html");
    };
    if (RemovalWatch::armed.load() && path && isPagePart(QByteArray(path))) {
        const QMutexLocker lock(&RemovalWatch::mutex);
        RemovalWatch::threads.insert(QThread::currentThreadId());
        ++RemovalWatch::removals;
    }
    return removeFile(path);
}

namespace {

// Notes the threads that write the pages it is on.
class ThreadNotingComponent : public TestPageComponent
{
public:
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        if (!context->isOutputEnabled())
            return;
        const QMutexLocker lock(&mutex);
        threads.insert(QThread::currentThreadId());
    }

    static inline QMutex mutex;
    static inline QSet<Qt::HANDLE> threads;
};

// Offers a picture of the site's own and one every page shares, and names
// them in the page.
class PicturesComponent : public TestPageComponent
{
public:
    explicit PicturesComponent(const QString &own = QString())
    {
        for (const QString &name : {own, QStringLiteral("shared")}) {
            if (name.isEmpty())
                continue;
            ImageResource image(name + QStringLiteral(".png"));
            image.setPublishedId(QStringLiteral("img_") + name + QStringLiteral(".png"));
            image.setModificationId(QStringLiteral("id-") + name);
            images.append(image);
        }
    }

    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        for (ImageResource &image : images) {
            if (context->generation())
                context->generation()->addImage(context, &image);
            if (context->isOutputEnabled())
                context->append(QStringLiteral("<img src=\"%1\" alt=\"\"/>")
                                    .arg(image.publishedId()));
        }
    }

    QVector<ImageResource> images;
};

// A link to a blog, as a blog's component marks it in the page.
class BlogComponent : public TestPageComponent
{
public:
    explicit BlogComponent(const QString &blog = QString())
        : blog(blog)
    {
    }

    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        if (context->isOutputEnabled())
            context->append(QStringLiteral("<span class=\"param[blog_id(%1)]\"></span>").arg(blog));
    }

    QString blog;
};

// A rich text in both languages, linked to another page of the site.
void addText(WebPageData *page, const QString &caption, const QString &linkedPage, int y)
{
    auto text = std::make_unique<TrelmDataRichText>();
    text->geometry.pos = QPoint(10, y);
    text->geometry.size = QSize(300, 80);
    text->unid = caption;
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        text->languageData(language, true)->text =
            QStringLiteral("<zu_text_04><a=left f=DejaVu%20Sans s=13.33 c=#333333 y=0 b=1 i=0 "
                           "u=0 w=400 tt= >%1 (%2)&#10;<a=left f=Arial s=12 c=#000000 y=20 b=0 "
                           "i=1 u=0 w=400 tt= lnk=%3| >linked  text")
                .arg(caption, language, linkedPage);
    }
    page->components().append(std::move(text));
}

QString pageName(int index)
{
    return index == 0 ? QStringLiteral("index.wpml") : QStringLiteral("page%1.wpml").arg(index);
}

// A bilingual site of pages that share a template, a footer, pictures and
// links to one another, some of them behind the site's password, built the
// same way in any folder. The pictures of every fourth page are missing.
void buildSite(SiteFolder &site, int pages)
{
    site.project.generalSettings()->setAccessPassword(QStringLiteral("open-Sesame-7"));
    const QString pictures = site.project.projectContext().imagesFolder();
    QDir().mkpath(pictures);
    const auto savePicture = [&pictures](const QString &name, const QColor &colour) {
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(pictures + name + QStringLiteral(".png"));
    };
    savePicture(QStringLiteral("shared"), Qt::darkGreen);
    for (int i = 0; i < pages; ++i) {
        if (i % 4 != 3)
            savePicture(QStringLiteral("own%1").arg(i), QColor::fromHsv(i * 15 % 360, 200, 200));
    }

    WebPageData *base = site.addPage(QStringLiteral("base.wtml"));
    SiteFolder::addComponent<PicturesComponent>(base, QRect(0, 0, 50, 20));
    addText(base, QStringLiteral("template"), QStringLiteral("index.wpml"), 0);

    WebPageData *footer = site.addPage(QStringLiteral("footer.wpml"));
    SiteFolder::addComponent<LinkingComponent>(footer, QRect(0, 0, 40, 10),
                                               QStringLiteral("index.wpml"));
    addText(footer, QStringLiteral("footer"), QStringLiteral("index.wpml"), 20);

    for (int i = 0; i < pages; ++i) {
        WebPageData *page = site.addPage(pageName(i), i % 5 != 4);
        page->setProtectedPage(i % 7 == 2);
        page->backgroundProperties()->setTemplateName(QStringLiteral("base.wtml"));
        page->backgroundProperties()->setPageFooter(QStringLiteral("footer.wpml"));
        for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
            auto *texts = static_cast<LanguageDependantDataPage *>(page->languageData(language, true));
            texts->setWebTitle(QStringLiteral("Page %1 (%2)").arg(i).arg(language));
        }
        SiteFolder::addComponent<PicturesComponent>(page, QRect(0, 100, 20, 20),
                                                    QStringLiteral("own%1").arg(i));
        SiteFolder::addComponent<LinkingComponent>(page, QRect(0, 130, 20, 20),
                                                   pageName((i + 1) % pages));
        addText(page, QStringLiteral("text%1").arg(i), pageName(i / 2), 160);
        // The site's blog list gathers the blogs of pages far apart.
        if (i % 3 == 2)
            SiteFolder::addComponent<BlogComponent>(page, QRect(0, 250, 20, 20),
                                                    QStringLiteral("blog%1").arg(i % 5));
    }
}

// The output folder's files by name; the date comment of each document
// (the time it was written) and the password gate's digest (salted anew
// for each output folder) left out.
QMap<QString, QByteArray> outputOf(const QString &folder)
{
    static const QRegularExpression stamp(
        QStringLiteral("<!-- \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d \\**-->\\n"));
    QStringList files;
    FileSystemUtil::findFiles(folder, files, true);
    QMap<QString, QByteArray> contents;
    for (const QString &file : qAsConst(files)) {
        QString text = QString::fromUtf8(TestFiles::readText(folder + file)).remove(stamp);
        if (file == ProtectedPagesGate::digestFileName()) {
            const QString digest = ProtectedPagesGate::digestOf(text.toUtf8());
            if (!digest.isEmpty())
                text.replace(digest, QStringLiteral("DIGEST"));
        }
        contents.insert(file, text.toUtf8());
    }
    return contents;
}

// What a run recorded, beside the files it wrote.
struct RunRecord
{
    QStringList files;
    int written = 0;
    QStringList images;
    QStringList console;
    bool finished = false;
};

RunRecord runOnce(SiteFolder &site, WebSiteSynchronizationStatus *status, int threads,
                  const QString &output, bool preview)
{
    SiteRun run(site, status, output, preview);
    run.generation.setPageThreadCount(threads);
    RunRecord record;
    record.finished = run.run();
    record.files = run.generation.generatedFiles();
    record.written = run.generation.writtenFileCount();
    for (const ImageBuildTask &task : run.generation.imageTasks())
        record.images.append(task.publishedName() + QLatin1Char('#')
                             + QString::number(task.pageImageIndex));
    // The summary counts the size of the folder's files, which holds the
    // date comments; the rest is compared as it stands.
    for (const QString &line : run.lines()) {
        if (!line.startsWith(QLatin1String("Web site ")))
            record.console.append(line);
    }
    return record;
}

} // namespace

class tst_PageThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameOutputAsOneThread_data();
    void sameOutputAsOneThread();
    void stopLeavesTheRestUnwritten();
    void runOverExistingOutputLeavesNoTemporaryFile_data();
    void runOverExistingOutputLeavesNoTemporaryFile();
    void pageThreadsLeaveReplacedPagesToOthers_data();
    void pageThreadsLeaveReplacedPagesToOthers();

private:
    InstalledLibraries m_libraries;
};

void tst_PageThreads::initTestCase()
{
    QVERIFY(m_libraries.install());
}

void tst_PageThreads::sameOutputAsOneThread_data()
{
    QTest::addColumn<bool>("withStatus");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("preview");

    QTest::newRow("every file written") << false << 1 << true;
    QTest::newRow("first run with a status") << true << 1 << true;
    QTest::newRow("second run, one page changed") << true << 2 << true;
    QTest::newRow("published, protected pages") << true << 1 << false;
    QTest::newRow("published again, one page changed") << true << 2 << false;
}

// Pages written by several threads make the files, lists, counts and
// messages a run that writes one page after the other makes.
void tst_PageThreads::sameOutputAsOneThread()
{
    QFETCH(bool, withStatus);
    QFETCH(int, runs);
    QFETCH(bool, preview);

    // One site, written by one thread into its preview folder and by
    // several into its publication folder.
    constexpr int Pages = 24;
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    buildSite(site, Pages);
    const QString singleOutput = site.preview();
    const QString severalOutput = site.root() + QStringLiteral("$distant/");
    QVERIFY(QDir().mkpath(severalOutput));
    WebSiteSynchronizationStatus singleStatus;
    WebSiteSynchronizationStatus severalStatus;

    RunRecord one;
    RunRecord many;
    for (int run = 0; run < runs; ++run) {
        if (run > 0) {
            // Another text on one page, and the template's shared picture
            // changed.
            WebPageData *page = site.project.pageCache()->object(QStringLiteral("page3.wpml"));
            addText(page, QStringLiteral("added"), QStringLiteral("index.wpml"), 300);
            page->publicationReference().setModificationId(QStringLiteral("changed"));
            WebPageData *base = site.project.pageCache()->object(QStringLiteral("base.wtml"));
            static_cast<PicturesComponent *>(base->components().at(0))
                ->images.last()
                .setModificationId(QStringLiteral("id-shared-2"));
        }
        one = runOnce(site, withStatus ? &singleStatus : nullptr, 1, singleOutput, preview);
        many = runOnce(site, withStatus ? &severalStatus : nullptr, 6, severalOutput, preview);
    }

    QVERIFY(one.finished);
    QVERIFY(many.finished);
    QVERIFY(one.written > 0);
    QCOMPARE(many.files, one.files);
    QCOMPARE(many.written, one.written);
    QCOMPARE(many.images, one.images);
    QCOMPARE(many.console, one.console);
    const QMap<QString, QByteArray> expected = outputOf(singleOutput);
    const QMap<QString, QByteArray> actual = outputOf(severalOutput);
    QCOMPARE(actual.keys(), expected.keys());
    // Every blog of the pages, those behind the gate too, once each.
    const QByteArray blogs = expected.value(QStringLiteral("_.htZuBlogList.php"));
    for (int blog = 0; blog < 5; ++blog)
        QVERIFY2(blogs.count("\"blog" + QByteArray::number(blog) + "\" => true,") == 1,
                 blogs.constData());
    if (!preview) {
        // The run kept the protected pages' own pictures behind the gate.
        QVERIFY(expected.contains(ProtectedPagesGate::gateFileName()));
        QVERIFY(expected.contains(ProtectedPagesGate::storedFileName(QStringLiteral("img_own2.png"))));
        QVERIFY(!expected.contains(QStringLiteral("img_own2.png")));
        QVERIFY(expected.contains(QStringLiteral("img_own1.png")));
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(actual.value(it.key()) == it.value(), qPrintable(it.key()));
}

// A stop asked for while pages are written: no page is taken into the run
// after it, and the run ends without the site-wide files.
void tst_PageThreads::stopLeavesTheRestUnwritten()
{
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    buildSite(site, 40);
    SiteRun run(site);
    run.generation.setPageThreadCount(4);
    QObject::connect(&run.generation, &ProjectGeneration::progressBarValueChanged,
                     [&run](int value) {
                         if (value == 3)
                             run.generation.stopTask();
                     });
    QSignalSpy progress(&run.generation, &ProjectGeneration::progressBarValueChanged);
    QVERIFY(!run.run());
    QCOMPARE(progress.count(), 3);
    QVERIFY(run.linesStartingWith(QStringLiteral("Web site")).isEmpty());
    QVERIFY(!QFileInfo::exists(site.preview() + QStringLiteral("zu_global_style.css")));
    QCOMPARE(run.info.mGenerationContext, nullptr);
}

void tst_PageThreads::runOverExistingOutputLeavesNoTemporaryFile_data()
{
    QTest::addColumn<int>("stopAtPage");
    QTest::addColumn<bool>("stopAfterPages");
    QTest::newRow("whole run") << 0 << false;
    QTest::newRow("stopped while pages are written") << 20 << false;
    QTest::newRow("stopped after the pages") << 0 << true;
}

// Each page a run replaces is written under a temporary name beside it:
// whether the run goes to its end or stops, none of these names stays
// beside the output's own.
void tst_PageThreads::runOverExistingOutputLeavesNoTemporaryFile()
{
    QFETCH(int, stopAtPage);
    QFETCH(bool, stopAfterPages);
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    buildSite(site, 40);
    QVERIFY(runOnce(site, nullptr, 4, site.preview(), true).finished);
    QStringList before;
    FileSystemUtil::findFiles(site.preview(), before, true);

    SiteRun run(site);
    run.generation.setPageThreadCount(4);
    QObject::connect(&run.generation, &ProjectGeneration::progressBarValueChanged,
                     [&run, stopAtPage](int value) {
                         if (value == stopAtPage)
                             run.generation.stopTask();
                     });
    // The pages are written when the run turns to the images.
    QObject::connect(&run.generation, &ProjectGeneration::generalInformations,
                     [&run, stopAfterPages] {
                         if (stopAfterPages && run.generation.writtenFileCount() > 0)
                             run.generation.stopTask();
                     });
    QCOMPARE(run.run(), stopAtPage == 0 && !stopAfterPages);
    QStringList after;
    FileSystemUtil::findFiles(site.preview(), after, true);
    QCOMPARE(after, before);
    QVERIFY(run.linesStartingWith(QStringLiteral("##remove")).isEmpty());
}

void tst_PageThreads::pageThreadsLeaveReplacedPagesToOthers_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one page thread") << 1;
    QTest::newRow("four page threads") << 4;
}

// A run over existing output replaces every page; the old pages are
// removed, but never by a thread that writes pages, which would wait there
// on a disk that releases every block as it is freed.
void tst_PageThreads::pageThreadsLeaveReplacedPagesToOthers()
{
    QFETCH(int, threads);
    constexpr int Pages = 24;
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    buildSite(site, Pages);
    for (int i = 0; i < Pages; ++i)
        SiteFolder::addComponent<ThreadNotingComponent>(
            site.project.pageCache()->object(pageName(i)), QRect(0, 300, 10, 10));
    QVERIFY(runOnce(site, nullptr, threads, site.preview(), true).finished);
    const QMap<QString, QByteArray> first = outputOf(site.preview());

    ThreadNotingComponent::threads.clear();
    RemovalWatch::threads.clear();
    RemovalWatch::removals = 0;
    RemovalWatch::armed = true;
    const RunRecord again = runOnce(site, nullptr, threads, site.preview(), true);
    RemovalWatch::armed = false;
    QVERIFY(again.finished);

    // Every page was written again over its old file, which is gone.
    QVERIFY2(RemovalWatch::removals >= 2 * Pages,
             qPrintable(QString::number(RemovalWatch::removals)));
    QCOMPARE(outputOf(site.preview()), first);
    QVERIFY(!ThreadNotingComponent::threads.isEmpty());
    const QSet<Qt::HANDLE> removers = RemovalWatch::threads;
    QVERIFY2(!removers.intersects(ThreadNotingComponent::threads),
             "a page thread removed a replaced page");
}

QUILLORA_TEST_GUILESS_MAIN(tst_PageThreads)
#include "tst_pagethreads.moc"
