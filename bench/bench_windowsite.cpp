// The program's main window, offscreen, over a saved site of 1,000 pages in
// two languages (each page a formatted text, with the snapshot the editor
// keeps of it), as a user opens and leaves it.
// Every iteration starts a new window.
//
// openSiteInWindow: from the taking up of the web space (as the program's
// start does once the web space is chosen) until the window has painted a frame of its
// first page with every component in view rendered (at most 1 s);
// "opened_ms" until the site was open, "frame_ms" until the page view then
// painted its first frame.
// quitWindow: a change made on the open page, then File > Quit answered
// "Yes" to saving it, until the event loop has returned (at most 0.5 s);
// "destroyed_ms" the window's destruction after it. An iteration whose page
// was not saved with the change fails.

#include "app/shell/applicationkinds.h"
#include "app/settings/webspaceactions.h"
#include "app/shell/mainwindow.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/foundation/filesystemutil.h"
#include "core/values/multilanguagesupportsetting.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/publication/customconnexionsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacedescriptor.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/values/languagedependantdatapage.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include "benchmarkrun.h"
#include "benchmarksite.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int PageCount = 1000;
constexpr int Wait = 20000;
const QStringList Languages{QStringLiteral("fr"), QStringLiteral("en")};
const QString HomePage = QStringLiteral("page0.wpml");

const QString WebSpaceName = QStringLiteral("space");

// The web space the window opens, publishing into a folder, with its one
// site; the folder its sites are kept in.
QString useWebSpace()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    UserSettings *webSpace = settings.userSettings(WebSpaceName, true);
    if (!webSpace)
        return QString();
    settings.setRecentUser(WebSpaceName);
    CustomConnexionSettings publication;
    publication.setHostCode(QStringLiteral("custom"));
    publication.setInternetAdress(QStringLiteral("http://example.test/"));
    publication.setTypePublication(1);
    publication.setLocalPath(settings.dataFolder() + QStringLiteral("published/"));
    WebSpaceDescriptor descriptor;
    descriptor.load(WebSpaceName, publication);
    CurrentWebSpace &current = CurrentWebSpace::instance();
    current.assign(WebSpaceName, descriptor);
    current.selectSite(0);
    return QFileInfo(current.projectFilePath()).path() + QLatin1Char('/');
}

// The web space's site, made once, and its files as saved.
struct SavedSite
{
    SavedSite()
    {
        root = useWebSpace();
        QDir().mkpath(root + QStringLiteral("web_pages"));
        WebProject project;
        project.load(root, true);
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages(Languages);
        project.setLanguageSettings(languages);
        project.projectContext().setHomePage(HomePage);
        BenchmarkSite::savePages(project, PageCount, Languages);
        project.save();
        // Each page's snapshot, as the editor keeps one of every page it
        // saved: the page list shows them.
        QImage snapshot(200, 150, QImage::Format_ARGB32);
        snapshot.fill(Qt::white);
        QPainter painter(&snapshot);
        painter.fillRect(QRect(10, 12, 80, 40), QColor(40, 120, 200));
        painter.setPen(Qt::black);
        painter.drawText(QRect(10, 60, 180, 80), Qt::TextWordWrap,
                         QStringLiteral("What the page tells, with cafés and blanks."));
        painter.end();
        const QString snaps = project.projectContext().snapsFolder();
        QDir().mkpath(snaps);
        for (int i = 0; i < PageCount; ++i)
            snapshot.save(snaps + WebPageData::snapshotFileName(QStringLiteral("page%1.wpml").arg(i)), "PNG");
        saved = dir.path() + QStringLiteral("/saved/");
        FileSystemUtil::copyDirectory(root, saved, QString());
    }

    void restore()
    {
        QDir(root).removeRecursively();
        FileSystemUtil::copyDirectory(saved, root, QString());
    }

    QByteArray homePageFile() const
    {
        QFile file(root + QStringLiteral("web_pages/") + HomePage);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString root;
    QString saved;
};

SavedSite &site()
{
    static SavedSite instance;
    return instance;
}

// A new main window on screen, as the program shows it, with the frames
// its page view paints counted.
class Window : public QObject
{
public:
    Window()
    {
        window = std::make_unique<MainWindow>();
        window->resize(1400, 900);
        window->show();
        view()->viewport()->installEventFilter(this);
        settle();
    }

    WysiwygTrelmaticView *view() const { return window->pageView(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (visibleRendered())
                ++renderedPaints;
        }
        return QObject::eventFilter(watched, event);
    }

    // Whether the view shows a page whose every component in view has the
    // rendering of its state.
    bool visibleRendered() const
    {
        WysiwygScene *scene = view()->scene();
        const QRectF visible = view()->mapToScene(view()->viewport()->rect()).boundingRect();
        int shown = 0;
        for (QGraphicsItem *item : scene->items(visible)) {
            if (item->type() != WysiwygComponent::Type || !item->isVisible())
                continue;
            ++shown;
            const auto *module =
                qobject_cast<const TrelmModuleGeneric *>(static_cast<WysiwygComponent *>(item)->module());
            if (module && module->isRenderingPending())
                return false;
        }
        return shown > 0;
    }

    template <typename Done>
    static bool waitFor(Done done)
    {
        QElapsedTimer spent;
        spent.start();
        while (!done()) {
            if (spent.elapsed() > Wait)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Opens the web space's site as the program's start does; the
    // milliseconds until the site was open, until the first frame and until
    // a frame with the page rendered.
    bool open(double *opened, double *frame, double *rendered)
    {
        QElapsedTimer clock;
        clock.start();
        const int renderedBefore = renderedPaints;
        window->webSpaces().takeUpWebSpace();
        if (!waitFor([] { return WebProject::currentIfOpen() != nullptr; }))
            return false;
        *opened = double(clock.nsecsElapsed()) / 1e6;
        const int paintsBefore = paints;
        if (!waitFor([&] { return paints > paintsBefore; }))
            return false;
        *frame = double(clock.nsecsElapsed()) / 1e6;
        if (!waitFor([&] { return renderedPaints > renderedBefore; }))
            return false;
        *rendered = double(clock.nsecsElapsed()) / 1e6;
        return true;
    }

    std::unique_ptr<MainWindow> window;
    int paints = 0;
    int renderedPaints = 0;
};

// Answers "Yes" to every message box the quit asks.
class YesAnswerer : public QObject
{
public:
    YesAnswerer()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++answered;
            if (QAbstractButton *yes = box->buttonBox()->button(QDialogButtonBox::Yes))
                yes->click();
            else
                box->reject();
        });
        timer.start(2);
    }
    QTimer timer;
    int answered = 0;
};

void addMean(benchmark::State &state, const char *name, double value)
{
    state.counters[name] =
        benchmark::Counter(state.counters[name].value + value / double(state.max_iterations));
}

void openSiteInWindow(benchmark::State &state)
{
    site().restore();
    for (auto _ : state) {
        Window window;
        double opened = -1, frame = -1, rendered = -1;
        if (!window.open(&opened, &frame, &rendered)) {
            state.SkipWithError("the site's first page was not painted");
            break;
        }
        state.SetIterationTime(rendered / 1e3);
        addMean(state, "opened_ms", opened);
        addMean(state, "frame_ms", frame);
        // Left as it was opened.
        WebProject::current()->close(0);
    }
}
BENCHMARK(openSiteInWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void quitWindow(benchmark::State &state)
{
    for (auto _ : state) {
        site().restore();
        const QByteArray before = site().homePageFile();
        auto window = std::make_unique<Window>();
        double opened = -1, frame = -1, rendered = -1;
        if (!window->open(&opened, &frame, &rendered)) {
            state.SkipWithError("the site's first page was not painted");
            break;
        }
        // A change of the page: everything on it one step to the right.
        WysiwygScene *scene = window->view()->scene();
        scene->action_selectAllComponents();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(window->view(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(window->view(), &release);
        Window::settle();
        if (!window->view()->isModified()) {
            state.SkipWithError("the page was not changed");
            break;
        }
        YesAnswerer answerer;
        QElapsedTimer clock;
        auto *quit = window->window->findChild<QAction *>(QStringLiteral("actionQuit"));
        if (!quit) {
            state.SkipWithError("the window has no File > Quit");
            break;
        }
        QTimer::singleShot(0, quit, [&] {
            clock.start();
            quit->trigger();
        });
        QApplication::exec();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        QElapsedTimer destroyed;
        destroyed.start();
        window.reset();
        addMean(state, "destroyed_ms", double(destroyed.nsecsElapsed()) / 1e6);
        if (answerer.answered != 1) {
            state.SkipWithError("the quit did not ask once whether to save the page");
            break;
        }
        if (site().homePageFile() == before) {
            state.SkipWithError("the change of the page was lost");
            break;
        }
    }
}
BENCHMARK(quitWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void criticalOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    // As the installed program runs: from the folder of its shipped data,
    // with settings of its own user.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(criticalOnly);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    if (!QDir::setCurrent(QStringLiteral(QUILLORA_INSTALLATION_FOLDER))) {
        qWarning("bench_windowsite: no installation folder %s", QUILLORA_INSTALLATION_FOLDER);
        return 1;
    }
    ApplicationSettings::instance().setCustomDataFolder(home.filePath(QStringLiteral("data")));
    ApplicationSettings::instance().load();
    return runBenchmarks(argc, argv);
}
