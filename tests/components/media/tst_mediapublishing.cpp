/*
 * Takes a sound and a video through the whole chain in one test: created in a scene, stored in a
 * page, saved, read again, generated as a site and opened in headless Chromium over a local HTTP
 * server. Each stage works on the result of the one before, so the steps can't be reordered and a
 * failure ends the test there. The current directory and the current WebProject are shared by the
 * whole process and are set here. ffmpeg and chromium have to be installed.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/media/trelmdatasound.h"
#include "components/media/trelmdatavideo.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "http_server/minihttpserver.h"
#include "model/site/projectcontext.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/loadedscripts.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QtTest>

// A sound and an FLV player video placed on a page through the scene,
// saved, read again and published, then loaded by a real browser: it has
// no Flash Player, so the sound plays in its audio element and the video's
// division stays empty, without a script error.
class TestMediaPublishing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedSavedPublishedAndPlayed();

private:
    QString m_previousFolder;
};

namespace {

// A second of a tone as an MP3, made by ffmpeg.
bool makeTone(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=1",
                  "-c:a", "libmp3lame", "-b:a", "32k", path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit
        && ffmpeg.exitCode() == 0 && QFileInfo(path).size() > 0;
}

// Writes the given data as XML, lets the scene create the component from it, and looks the item up
// by the id that createComponent() returns. The result may be null, so callers check it.
WysiwygComponent *placeNew(WysiwygScene &scene, const QString &type, const XmlMapping &data)
{
    return scene.componentById(scene.createComponent(
        type, data.toXmlString(QStringLiteral("dump"), true), true, QString(), true));
}

// The scripts of the media components, as the page carries them.
// The components' own scripts, which the page runs once its scripts have
// come, each in a scope of its own, on lines of their own.
QStringList componentScripts(const QString &page)
{
    QStringList scripts;
    const QString open = QStringLiteral("\n(function() {\n");
    // Each search starts one character after the last match, or it would find the same wrapper
    // again.
    for (int start = page.indexOf(open); start >= 0; start = page.indexOf(open, start + 1)) {
        const int end = page.indexOf(QLatin1String("})();\n"), start);
        if (end < 0)
            break;
        const QString script = page.mid(start + open.size(), end - start - open.size());
        if (script.contains(QLatin1String("swfobject.embedSWF(")))
            scripts << script;
    }
    return scripts;
}

} // namespace

void TestMediaPublishing::initTestCase()
{
    // The current directory belongs to the whole process, so the old one is kept for
    // cleanupTestCase() to restore.
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // Checked at the start, so that absent library data shows up here and not later as a script
    // error in the browser.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "zu_swfobject.js"));
}

void TestMediaPublishing::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestMediaPublishing::placedSavedPublishedAndPlayed()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    const QString files = site.project.projectContext().trelmaticFilesFolder();
    // The folder has to exist before ffmpeg and writeText() can put files into it.
    QVERIFY(QDir().mkpath(files));
    QVERIFY2(makeTone(files + QStringLiteral("tone.mp3")), "ffmpeg is needed for this test");
    // Stand-in bytes: no FLV is played.
    QVERIFY(TestFiles::writeText(files + QStringLiteral("clip.flv"), QByteArray("FLV\x01 stand-in")));

    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 1000);
    WysiwygComponent *soundItem = placeNew(scene, QStringLiteral("TrelmDataSound"), TrelmDataSound());
    WysiwygComponent *videoItem = placeNew(scene, QStringLiteral("TrelmDataVideo"), TrelmDataVideo());
    QVERIFY(soundItem && videoItem);
    auto *sound = dynamic_cast<TrelmDataSound *>(soundItem->componentData());
    auto *video = dynamic_cast<TrelmDataVideo *>(videoItem->componentData());
    QVERIFY(sound && video);
    // The sizes and the count of variables are checked before anything is changed below, so these
    // are the defaults of newly placed components.
    QCOMPARE(sound->geometry.size, QSize(240, 20));
    QCOMPARE(video->geometry.size, QSize(260, 220));
    QCOMPARE(video->flash_vars.count(), 17);

    sound->geometry.pos = QPoint(20, 30);
    sound->geometry.size = QSize(300, 30);
    sound->data.file.setTypeValue(HyperLink::FileLink);
    sound->data.file.setUrl(QStringLiteral("tone.mp3"));
    sound->data.option_loop = true;
    video->geometry.pos = QPoint(20, 100);
    video->data.type = VideoPlayerOptions::FlashVideo;
    video->data.file.setTypeValue(HyperLink::FileLink);
    video->data.file.setUrl(QStringLiteral("clip.flv"));
    video->data.default_volume = 30;
    video->use_fullscreen = true;
    // The page gets clones, so the scene's components stay separate. The XML of the originals is
    // kept to compare with the copies read back from the file.
    home->components().append(sound->clone());
    home->components().append(video->clone());
    const QString placedSound = sound->toXmlString(QStringLiteral("dump"), true);
    const QString placedVideo = video->toXmlString(QStringLiteral("dump"), true);

    // Saved, then read again from its file.
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    // The cache is emptied and later given the reread page, so that the generation works on what
    // came from the file. The pointer home is not used after this.
    site.project.pageCache()->clear();
    auto *reread = new WebPageData(&site.project, QStringLiteral("index.wpml"));
    QVERIFY2(reread->load(QString(), &error), qPrintable(error));
    QCOMPARE(reread->components().size(), 2);
    auto *readSound = dynamic_cast<TrelmDataSound *>(reread->components().at(0));
    auto *readVideo = dynamic_cast<TrelmDataVideo *>(reread->components().at(1));
    QVERIFY(readSound && readVideo);
    // Comparing the XML as text covers the stored fields together, including those this test never
    // sets.
    QCOMPARE(readSound->toXmlString(QStringLiteral("dump"), true), placedSound);
    QCOMPARE(readVideo->toXmlString(QStringLiteral("dump"), true), placedVideo);
    site.project.pageCache()->insert(QStringLiteral("index.wpml"), reread);

    GenerationRun run(&site.project, site.preview(), false);
    QVERIFY(run.generate());
    const QStringList generated = run.generatedFiles();
    QVERIFY(generated.contains(QStringLiteral("index.html")));
    QVERIFY2(generated.contains(QStringLiteral("zu_files/tone.mp3")), qPrintable(generated.join(' ')));
    QVERIFY2(generated.contains(QStringLiteral("zu_files/clip.flv")), qPrintable(generated.join(' ')));
    QVERIFY(generated.contains(QStringLiteral("zu_swfobject.js")));
    // The site's files go with the page as the publication sends them.
    QVERIFY(QDir().mkpath(site.preview() + QStringLiteral("zu_files")));
    // Only the tone is copied, since the browser has to load it to learn its length. The clip is
    // checked as the address of a link.
    QVERIFY(QFile::copy(files + QStringLiteral("tone.mp3"),
                        site.preview() + QStringLiteral("zu_files/tone.mp3")));

    QString page = QString::fromUtf8(TestFiles::readText(site.preview() + "index.html"));
    QVERIFY(LoadedScripts::names(page).contains(QLatin1String("zu_swfobject.js")));
    const QStringList scripts = componentScripts(page);
    QCOMPARE(scripts.size(), 2);
    for (const QString &script : scripts) {
        // This only parses the script and does not run it, so a mistake in the syntax is reported
        // with its message before the browser is started.
        const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(script);
        QVERIFY2(check.state() == QScriptSyntaxCheckResult::Valid, qPrintable(check.errorMessage()));
    }
    QVERIFY2(scripts.at(0).contains(QLatin1String("trelm_options:\"loop_play=1,\"")),
             qPrintable(scripts.at(0)));
    // The published number is not the stored one: default_volume 30 comes out as 60.
    QVERIFY2(scripts.at(1).contains(QLatin1String("volume:\"60\"")), qPrintable(scripts.at(1)));
    QVERIFY(scripts.at(1).contains(QLatin1String("showfullscreen:\"1\"")));
    QVERIFY(scripts.at(1).contains(QLatin1String("allowFullScreen:\"true\"")));
    // Each side is one more than the size set above: 300 by 30 gives 301 by 31.
    QVERIFY(page.contains(QLatin1String("<audio style=\"width:301px;height:31px\" loop controls=")));

    // Errors of the page's scripts are collected by a hook set before the
    // page's own scripts run; once the sound knows its length, or after
    // five seconds, the audio and the link in the video's division are reported.
    const QString videoId = QStringLiteral("flash-comp-") + readVideo->unid;
    page.replace(QLatin1String("<head>"),
                 QLatin1String("<head>") + HeadlessBrowser::firstFrameHold()
                     + QLatin1String("<script>window.zuErrors = [];"
                               "window.onerror = function (m) { window.zuErrors.push(m); };"
                               "</script>"));
    // The poll runs every 100 ms and gives up waiting at the 50th try, so a sound that never loads
    // still produces a report and fails below instead of hanging. Each entry starts a new line and
    // the word end closes the last one, so the checks can match whole lines.
    page.replace(QLatin1String("</body>"),
                 QStringLiteral("<pre id=\"report\"></pre><script>\n"
                                "window.addEventListener('load', function () {\n"
                                "  var tries = 0;\n"
                                "  var timer = setInterval(function () {\n"
                                "    var a = document.querySelector('audio');\n"
                                "    if (++tries < 50 && a && a.readyState < 1) return;\n"
                                "    clearInterval(timer);\n"
                                "    var d = document.getElementById('%1');\n"
                                "    document.getElementById('report').textContent = 'errors '\n"
                                "      + window.zuErrors.length + ' ' + window.zuErrors.join('|')\n"
                                "      + '\\nduration ' + (a ? a.duration : 'none')\n"
                                "      + '\\nsource ' + (a ? a.currentSrc + ' ' + a.networkState : '')\n"
                                "      + '\\nvideo ' + (d ? d.tagName + ' ' + (d.querySelector('a') ?\n"
                                "          d.querySelector('a').href : 'no link') : 'none')\n"
                                "      + '\\nend';\n"
                                "  }, 100);\n"
                                "});\n"
                                "</script></body>")
                     .arg(videoId));
    // Written next to index.html, so that relative addresses such as zu_files/tone.mp3 still lead
    // to the generated files, while the page itself stays as it was generated.
    QVERIFY(TestFiles::writeText(site.preview() + "zz_index.html", page.toUtf8()));

    MiniHttpServer server;
    QVERIFY(server.serve(site.preview() + "zz_index.html"));
    // The time budget of 15000 ms leaves room for the five seconds the report may take. The
    // autoplay option lets the sound start without a click.
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_index.html").arg(server.port()),
        {"--virtual-time-budget=15000", "--autoplay-policy=no-user-gesture-required"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    // A short cut-out for the failure messages; the checks themselves search the whole text.
    const QString report = dom.mid(dom.indexOf(QLatin1String("id=\"report\"")), 300);
    // With no errors the joined list is empty, so the line ends right after "0 ". A message would
    // stand between them.
    QVERIFY2(dom.contains(QLatin1String("errors 0 \n")), qPrintable(report));
    // No browser plays the .flv file: its block offers it as a link.
    QVERIFY2(dom.contains(QStringLiteral("\nvideo DIV http://127.0.0.1:%1/zu_files/clip.flv\n")
                              .arg(server.port())),
             qPrintable(report));
    // The pattern takes only digits and dots, so a length of NaN or the word none gives no match.
    // The report's script is in this text too, but its \n is a backslash and a letter there, not a
    // line break, so only the finished report can match.
    const QRegularExpressionMatch duration =
        QRegularExpression(QStringLiteral("\\nduration ([0-9.]+)\\n")).match(dom);
    QVERIFY2(duration.hasMatch(), qPrintable(report));
    QVERIFY2(duration.captured(1).toDouble() > 0, qPrintable(report));
    // The project lives inside the local site and is destroyed on return, so the current project
    // must not go on pointing to it.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestMediaPublishing)
#include "tst_mediapublishing.moc"
