// The page editor of the program's own main window on large pages, driven
// offscreen as a user drives it. Each page holds N components (a text, an
// image, a button and a menu in turn); every figure runs until the frame
// that shows the action's result has been painted.
//
// openPage/N: a page opened from an empty one until every component in the
// visible part of the view shows its rendering in a painted frame (the
// components further down may still be rendering: the page is usable);
// "rss_mb": the process's resident memory after the last opening;
// "peak_mb": the highest resident memory of the process while an opening
// ran, from its start until every component of the page, those further down
// too, had its rendering (the kernel's high-water mark, reset before each
// opening; the renderer's own processes are not counted).
// switchPage/N: from one such page to another of the same size, timed as
// the opening.
// firstSelectAll/N: the first select all on a page just opened and
// rendered (each iteration opens it afresh); "first_ms" is the first iteration's, which in
// a run of one size is the process's first select all (it also builds
// what a process builds once).
// selectAll/N: select all repeated on a page already open; selectAll/N (one pixel with all selected), dragRelease/N
// (the release that ends a drag of all selected), undoMove/N and redoMove/N
// (of an arrow step of all selected), inspectorChange/N (a button's style
// chosen in the inspector until the button shows it; "action_ms" until the
// choice was handled, "loaded_ms" until the renderer had loaded it).
// openPhotoPage/N/W: a page opened as openPage/N, whose image components
// (a quarter of the components, shown at 200 x 100) show camera photos W
// pixels wide (640 x 480, 1,600 x 1,200 or 3,000 x 2,000), 50 different
// files in turn; timed until the first frame that shows every component
// in sight ("first_ms" the first iteration's), with the peak ("peak_mb")
// until every picture of the page had arrived.
// Everywhere, an image component counts as rendered once its picture has
// arrived.

#include "app/shell/applicationkinds.h"
#include "app/shell/mainwindow.h"
#include "app/shell/sitesession.h"
#include "components/button/trelmdatabutton.h"
#include "components/image/trelmdataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/settings/applicationsettings.h"
#include "model/site/projectcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/values/pageproperties.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QList<int> Sizes{10, 50, 200, 500, 1000, 2000};
constexpr int Columns = 5;
constexpr int Wait = 10000;

QString pageName(char which, int size)
{
    return QStringLiteral("%1%2.wpml").arg(QLatin1Char(which)).arg(size);
}

// The photos of a page of camera photos, by their width.
const QMap<int, QSize> PhotoSizes{{640, QSize(640, 480)},
                                  {1600, QSize(1600, 1200)},
                                  {3000, QSize(3000, 2000)}};
constexpr int PhotoFiles = 50;
const QSize PhotoShown(200, 100);

QString photoPageName(int size, int width)
{
    return QStringLiteral("photos%1_%2.wpml").arg(size).arg(width);
}

QString photoName(int width, int index)
{
    return QStringLiteral("photo%1_%2.jpg").arg(width).arg(index % PhotoFiles);
}

// A photo of gradients, lines and shapes that differ from one file to the
// next, saved as a camera saves it.
bool savePhoto(const QString &path, const QSize &size, int index)
{
    QImage photo(size, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor::fromHsv((index * 37) % 360, 120, 220));
    sky.setColorAt(1, QColor::fromHsv((index * 37 + 160) % 360, 200, 90));
    painter.fillRect(photo.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    const int unit = std::max(1, size.width() / 64);
    for (int i = 0; i < 24; ++i) {
        painter.setPen(QPen(QColor::fromHsv((index * 11 + i * 29) % 360, 160, 255), unit / 2 + 1));
        painter.setBrush(QColor::fromHsv((index * 13 + i * 41) % 360, 180, 160, 140));
        const int x = (i * 97 + index * 53) % size.width();
        const int y = (i * 61 + index * 31) % size.height();
        painter.drawEllipse(QRect(x, y, unit * (4 + i % 7), unit * (3 + i % 5)));
        painter.drawLine(0, (y * 3) % size.height(), size.width(), (x * 2) % size.height());
    }
    painter.end();
    return photo.save(path, "JPEG", 92);
}

// Kilobytes of the process's line "name:" of /proc/self/status, in MB.
double statusMegabytes(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Resets the process's resident high-water mark to its resident memory now,
// so that the next VmHWM is the peak from here on; false where the kernel
// does not let it.
bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

void addComponent(WebPageData &page, int index, const QString &picture = QString())
{
    std::unique_ptr<WysiwygDataGeneric> made;
    switch (index % 4) {
    case 0: {
        auto text = std::make_unique<TrelmDataRichText>();
        text->languageData(QString(), true)->text =
            QStringLiteral("<zu_text_04><a=left f=Arial s=13 c=#333333 y=0 b=1 i=0 u=0 w=400 tt= "
                           ">Text %1").arg(index);
        made = std::move(text);
        break;
    }
    case 1: {
        auto image = std::make_unique<TrelmDataImage>();
        image->roll_over.setImage(picture.isEmpty() ? QStringLiteral("picture.jpg") : picture);
        made = std::move(image);
        break;
    }
    case 2: made = std::make_unique<TrelmDataButton>(); break;
    default: made = std::make_unique<TrelmDataDynMenu>(); break;
    }
    made->geometry.pos = QPoint(20 + 200 * (index % Columns), 20 + 70 * (index / Columns));
    made->geometry.size = picture.isEmpty() || index % 4 != 1 ? QSize(180, 50) : PhotoShown;
    page.components().append(std::move(made));
}

// The site: the empty "blank.wpml" and, for each size a benchmark asks
// for, two pages "aN.wpml" and "bN.wpml"; then the main window with the
// site open on the blank page.
class Editor
{
public:
    static Editor &instance()
    {
        static Editor editor;
        return editor;
    }

    // Writes the two pages of size unless written before: only the sizes a
    // run asks for, so that a run of one size holds no memory of others.
    void preparePages(int size)
    {
        if (prepared.contains(size))
            return;
        prepared.insert(size);
        QString error;
        for (char which : {'a', 'b'}) {
            WebPageData page(WebProject::current(), pageName(which, size));
            const int rows = (size + Columns - 1) / Columns;
            page.backgroundProperties()->workspace().setSize(QSize(1060, std::max(600, 40 + 70 * rows)));
            for (int index = 0; index < size; ++index)
                addComponent(page, index);
            page.markModified();
            if (!page.save(&error))
                qWarning("bench_editorpage: %s", qPrintable(error));
        }
    }

    // Writes the page of size components whose images show photos width
    // pixels wide, and the photos, unless written before.
    void preparePhotoPage(int size, int width)
    {
        const QString name = photoPageName(size, width);
        if (preparedPhotoPages.contains(name))
            return;
        preparedPhotoPages.insert(name);
        const QString folder = WebProject::current()->projectContext().imagesFolder();
        const int photos = std::min(PhotoFiles, std::max(1, size / 4));
        for (int index = 0; index < photos; ++index) {
            const QString path = folder + photoName(width, index);
            if (!QFile::exists(path) && !savePhoto(path, PhotoSizes.value(width), index))
                qWarning("bench_editorpage: cannot write %s", qPrintable(path));
        }
        WebPageData page(WebProject::current(), name);
        const int rows = (size + Columns - 1) / Columns;
        page.backgroundProperties()->workspace().setSize(QSize(1060, std::max(600, 90 + 70 * rows)));
        for (int index = 0; index < size; ++index)
            addComponent(page, index, photoName(width, index / 4));
        page.markModified();
        QString error;
        if (!page.save(&error))
            qWarning("bench_editorpage: %s", qPrintable(error));
    }

    WysiwygTrelmaticView *view() const { return window->pageView(); }
    WysiwygScene *scene() const { return view()->scene(); }

    // Opens name and waits for the first frame painted with every component
    // in the visible part of the view showing its rendering.
    void open(const QString &name)
    {
        // What an action changed is dropped without a question.
        view()->setModified(false);
        const int before = renderedPaints;
        WebProject::current()->openPage(name, true);
        QElapsedTimer spent;
        spent.start();
        while (renderedPaints == before && spent.elapsed() < Wait)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Whether every component the view shows has the rendering of its
    // current state.
    bool visibleRendered() const
    {
        const QRectF visible = view()->mapToScene(view()->viewport()->rect()).boundingRect();
        for (QGraphicsItem *item : scene()->items(visible)) {
            if (item->type() != WysiwygComponent::Type || !item->isVisible())
                continue;
            if (isPending(static_cast<WysiwygComponent *>(item)))
                return false;
        }
        return true;
    }

    // Whether the component waits for its rendering, or for its picture.
    static bool isPending(const WysiwygComponent *item)
    {
        if (const auto *image = qobject_cast<const TrelmModuleImage *>(item->module()))
            return image->displayImage().isNull();
        const auto *module = qobject_cast<const TrelmModuleGeneric *>(item->module());
        return module && module->isRenderingPending();
    }

    // Spins the event loop until no component of the page has a rendering
    // pending, those outside the view too.
    void waitAllRendered()
    {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < Wait) {
            bool pending = false;
            for (WysiwygComponent *item : components()) {
                if (isPending(item)) {
                    pending = true;
                    break;
                }
            }
            if (!pending)
                return;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    // Spins the event loop until the page view has painted a frame since
    // it had painted before frames (an action may paint on its own).
    void waitPainted(int before)
    {
        QElapsedTimer spent;
        spent.start();
        while (paints == before && spent.elapsed() < Wait)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Lets everything queued run, then paints.
    void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    QList<WysiwygComponent *> components() const
    {
        QList<WysiwygComponent *> found;
        for (QGraphicsItem *item : scene()->items()) {
            if (item->type() == WysiwygComponent::Type)
                found.append(static_cast<WysiwygComponent *>(item));
        }
        return found;
    }

    void key(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(view(), &release);
    }

    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *viewport = view()->viewport();
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapTo(window.get(), at)),
                          QPointF(viewport->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    std::unique_ptr<MainWindow> window;
    int paints = 0;
    // The frames painted with every visible component rendered.
    int renderedPaints = 0;

private:
    Editor()
    {
        root = dir.path() + QStringLiteral("/site/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        QDir().mkpath(root + QStringLiteral("resources/images"));
        {
            WebProject project;
            project.projectContext().setRootFolder(root);
            project.projectFileName() = QStringLiteral("web_project.xml");
            project.projectContext().setHomePage(QStringLiteral("blank.wpml"));
            QImage picture(160, 120, QImage::Format_RGB32);
            QPainter painter(&picture);
            painter.fillRect(picture.rect(), QColor(40, 120, 200));
            painter.fillRect(QRect(20, 20, 60, 40), QColor(240, 200, 20));
            painter.end();
            picture.save(project.projectContext().imagesFolder() + QStringLiteral("picture.jpg"),
                         "JPEG", 90);
            QString error;
            WebPageData blank(&project, QStringLiteral("blank.wpml"));
            blank.markModified();
            blank.save(&error);
            project.save();
        }
        window = std::make_unique<MainWindow>();
        window->resize(1400, 900);
        window->show();
        window->sites().open(root + QStringLiteral("web_project.xml"), false, false);
        view()->viewport()->installEventFilter(&counter);
        counter.editor = this;
        settle();
    }

    class PaintCounter : public QObject
    {
    public:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                ++editor->paints;
                // The frame about to be painted shows what has arrived.
                if (editor->visibleRendered())
                    ++editor->renderedPaints;
            }
            return QObject::eventFilter(watched, event);
        }
        Editor *editor = nullptr;
    };

    QTemporaryDir dir;
    QString root;
    PaintCounter counter;
    QSet<int> prepared;
    QSet<QString> preparedPhotoPages;
};

template <typename Action>
void timed(benchmark::State &state, Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
}

// Times action until the frame that shows it has been painted; the
// counter "action_ms" is the mean time until the action itself returned.
template <typename Action>
void timedToFrame(benchmark::State &state, Action action)
{
    Editor &editor = Editor::instance();
    QElapsedTimer returned;
    timed(state, [&] {
        const int before = editor.paints;
        returned.start();
        action();
        const double spent = double(returned.nsecsElapsed()) / 1e6;
        state.counters["action_ms"] =
            benchmark::Counter(state.counters["action_ms"].value + spent / double(state.max_iterations));
        editor.waitPainted(before);
    });
}

void openPage(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    const int size = int(state.range(0));
    editor.preparePages(size);
    const QString name = pageName('a', size);
    double peak = 0;
    for (auto _ : state) {
        editor.open(QStringLiteral("blank.wpml"));
        editor.settle();
        const bool measured = resetPeakMemory();
        timed(state, [&] { editor.open(name); });
        editor.waitAllRendered();
        editor.settle();
        if (measured)
            peak = std::max(peak, statusMegabytes("VmHWM:"));
    }
    state.counters["components"] = editor.components().size();
    state.counters["rss_mb"] = statusMegabytes("VmRSS:");
    if (peak > 0)
        state.counters["peak_mb"] = peak;
}

void openPhotoPage(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    const int size = int(state.range(0));
    const int width = int(state.range(1));
    editor.preparePhotoPage(size, width);
    const QString name = photoPageName(size, width);
    double peak = 0;
    double first = -1;
    for (auto _ : state) {
        editor.open(QStringLiteral("blank.wpml"));
        editor.settle();
        const bool measured = resetPeakMemory();
        QElapsedTimer spent;
        spent.start();
        timed(state, [&] { editor.open(name); });
        if (first < 0)
            first = double(spent.nsecsElapsed()) / 1e6;
        editor.waitAllRendered();
        editor.settle();
        if (measured)
            peak = std::max(peak, statusMegabytes("VmHWM:"));
    }
    state.counters["components"] = editor.components().size();
    state.counters["rss_mb"] = statusMegabytes("VmRSS:");
    state.counters["first_ms"] = first;
    if (peak > 0)
        state.counters["peak_mb"] = peak;
}

void switchPage(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    const int size = int(state.range(0));
    editor.preparePages(size);
    editor.open(pageName('a', size));
    editor.settle();
    bool onA = true;
    for (auto _ : state) {
        const QString next = pageName(onA ? 'b' : 'a', size);
        timed(state, [&] { editor.open(next); });
        onA = !onA;
        editor.settle();
    }
}

// Opens the page of the benchmark's size with nothing selected.
void openForEditing(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    editor.preparePages(int(state.range(0)));
    editor.open(pageName('a', int(state.range(0))));
    editor.settle();
    editor.scene()->clearSelection();
    editor.settle();
}

// Each iteration opens the page afresh from the blank one and times the
// first select all on it, once every component has its rendering: those
// still arriving for components further down would be counted otherwise.
void firstSelectAll(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    const int size = int(state.range(0));
    editor.preparePages(size);
    int selected = 0;
    double first = -1;
    for (auto _ : state) {
        editor.open(QStringLiteral("blank.wpml"));
        editor.settle();
        editor.open(pageName('a', size));
        editor.waitAllRendered();
        editor.settle();
        editor.scene()->clearSelection();
        editor.settle();
        QElapsedTimer spent;
        spent.start();
        timedToFrame(state, [&] { editor.scene()->action_selectAllComponents(); });
        if (first < 0)
            first = double(spent.nsecsElapsed()) / 1e6;
        selected = editor.scene()->selectedComponentCount();
        editor.scene()->clearSelection();
        editor.settle();
    }
    state.counters["selected"] = selected;
    state.counters["first_ms"] = first;
}

void selectAll(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    openForEditing(state);
    int selected = 0;
    for (auto _ : state) {
        timedToFrame(state, [&] { editor.scene()->action_selectAllComponents(); });
        // What the timed step selected, before the next one starts afresh.
        selected = editor.scene()->selectedComponentCount();
        editor.scene()->clearSelection();
        editor.settle();
    }
    state.counters["selected"] = selected;
}

// Selects everything and steps it right and back, so that the page stays
// where it was.
void arrowStep(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    openForEditing(state);
    editor.scene()->action_selectAllComponents();
    editor.settle();
    bool right = true;
    for (auto _ : state) {
        timedToFrame(state, [&] { editor.key(right ? Qt::Key_Right : Qt::Key_Left); });
        right = !right;
        editor.settle();
    }
    state.counters["selected"] = editor.scene()->selectedComponentCount();
}

void undoRedo(benchmark::State &state, bool redo)
{
    Editor &editor = Editor::instance();
    openForEditing(state);
    editor.scene()->action_selectAllComponents();
    editor.settle();
    editor.key(Qt::Key_Right);
    editor.settle();
    for (auto _ : state) {
        if (!redo) {
            timedToFrame(state, [&] { editor.scene()->undo(); });
            editor.settle();
            editor.scene()->redo();
        } else {
            editor.scene()->undo();
            editor.settle();
            timedToFrame(state, [&] { editor.scene()->redo(); });
        }
        editor.settle();
    }
}

void undoMove(benchmark::State &state)
{
    undoRedo(state, false);
}

void redoMove(benchmark::State &state)
{
    undoRedo(state, true);
}

// Presses on the first component with all selected, drags by 40 pixels in
// eight moves, and times the release.
void dragRelease(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    openForEditing(state);
    editor.scene()->action_selectAllComponents();
    editor.settle();
    WysiwygComponent *first = nullptr;
    for (WysiwygComponent *item : editor.components()) {
        if (!first || item->componentData()->geometry.pos.manhattanLength()
                          < first->componentData()->geometry.pos.manhattanLength())
            first = item;
    }
    if (!first) {
        state.SkipWithError("no component");
        return;
    }
    bool right = true;
    int kept = 0;
    for (auto _ : state) {
        const QPoint start =
            editor.view()->mapFromScene(first->sceneBoundingRect().center());
        const QPoint step(right ? 5 : -5, 0);
        editor.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        QPoint at = start;
        for (int i = 0; i < 8; ++i) {
            at += step;
            editor.mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        editor.settle();
        timedToFrame(state, [&] {
            editor.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        });
        kept = editor.scene()->selectedComponentCount();
        right = !right;
        editor.settle();
    }
    state.counters["selected"] = kept;
}

// Selects one button and chooses its style in the inspector, in turn the
// first and the second, until the button's renderer has shown it.
void inspectorChange(benchmark::State &state)
{
    Editor &editor = Editor::instance();
    openForEditing(state);
    WysiwygComponent *button = nullptr;
    for (WysiwygComponent *item : editor.components()) {
        if (item->componentData()->className() == QLatin1String("TrelmDataButton"))
            button = item;
    }
    auto *module = button ? qobject_cast<TrelmModuleGeneric *>(button->module()) : nullptr;
    if (!module) {
        state.SkipWithError("no button");
        return;
    }
    editor.scene()->selectComponents({button});
    editor.settle();
    QComboBox *style = nullptr;
    for (QComboBox *combo : editor.window->findChildren<QComboBox *>(QStringLiteral("cb_style_button")))
        style = combo;
    if (!style || style->count() < 2) {
        state.SkipWithError("no style entry");
        return;
    }
    bool loaded = false;
    int paintsAtLoad = 0;
    QObject::connect(module, &TrelmModuleGeneric::webkitContentLoaded, style, [&] {
        loaded = true;
        paintsAtLoad = editor.paints;
    });
    int index = 0;
    double handled = 0;
    double rendered = 0;
    for (auto _ : state) {
        index = 1 - index;
        loaded = false;
        timed(state, [&] {
            QElapsedTimer spent;
            spent.start();
            style->setCurrentIndex(index);
            emit style->activated(index);
            handled += double(spent.nsecsElapsed()) / 1e6;
            while (!loaded && spent.elapsed() < Wait)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            rendered += double(spent.nsecsElapsed()) / 1e6;
            // The frame after the load shows it.
            editor.waitPainted(paintsAtLoad);
        });
        editor.settle();
    }
    // Means: until the inspector, the data and the undo step had handled
    // the choice, and until the renderer had loaded what it shows.
    state.counters["action_ms"] = handled / double(state.iterations());
    state.counters["loaded_ms"] = rendered / double(state.iterations());
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (int size : Sizes)
        benchmark->Arg(size);
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

void photoPages(benchmark::internal::Benchmark *benchmark)
{
    for (int size : {200, 500, 2000}) {
        for (int width : PhotoSizes.keys())
            benchmark->Args({size, width});
    }
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(openPage)->Apply(sizes)->Iterations(5);
BENCHMARK(openPhotoPage)->Apply(photoPages)->Iterations(3);
BENCHMARK(switchPage)->Apply(sizes)->Iterations(6);
BENCHMARK(firstSelectAll)->Apply(sizes)->Iterations(5);
BENCHMARK(selectAll)->Apply(sizes)->Iterations(10);
BENCHMARK(arrowStep)->Apply(sizes)->Iterations(20);
BENCHMARK(dragRelease)->Apply(sizes)->Iterations(6);
BENCHMARK(undoMove)->Apply(sizes)->Iterations(10);
BENCHMARK(redoMove)->Apply(sizes)->Iterations(10);
BENCHMARK(inspectorChange)->Apply(sizes)->Iterations(10);

// The editor's notices would drown the figures; only critical messages show.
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
        qWarning("bench_editorpage: no installation folder %s", QUILLORA_INSTALLATION_FOLDER);
        return 1;
    }
    const int result = runBenchmarks(argc, argv);
    // The window goes before the application.
    Editor::instance().window.reset();
    return result;
}
