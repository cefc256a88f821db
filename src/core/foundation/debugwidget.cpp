/*
 * Collects log entries from any thread and shows them in one text window that belongs to the GUI
 * thread. An entry is appended directly in that thread, posted to the window from another, or put
 * in a bounded queue while no window is registered. Creating the window through instance()
 * registers it and replays the queue. One mutex guards the window pointer and the queue, and it is
 * released before window code runs, since that code may log and lock again. Qt's own messages
 * enter through the handler at the end, which never creates the window.
 */
#include "core/foundation/debugwidget.h"

#include "core/foundation/storedfilewriter.h"
#include "core/foundation/systemutil.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPalette>
#include <QPlainTextEdit>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

// An entry waiting for a window. Its time is taken when it is queued, so a replayed entry shows
// that moment and not the one when the window appeared.
struct PendingEntry
{
    QString message;
    QString origin;
    int mode;
    QDateTime time;
};

// Set while this thread is inside the message handler or builds the window,
// so that a message raised there is neither logged again nor able to build a
// second window.
thread_local bool insideMessageHandler = false;
// While this is set, instance() returns null, so record() queues what the constructor logs and the
// replay then shows it.
thread_local bool creatingWindow = false;

// False also before the application object exists and when it is no QApplication; record() then
// takes the route of other threads, which never creates a widget.
bool isGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && qobject_cast<const QApplication *>(app) && QThread::currentThread() == app->thread();
}

// Process-wide state of the log. The window pointer is cleared by the
// window's destructor under the mutex, so other threads never post to a
// window being destroyed.
class DebugLogState
{
public:
    QMutex mutex;
    DebugWidget *window = nullptr;
    std::deque<PendingEntry> pending;

    // The caller holds the mutex. The newest entries win: with the limit of 1000, adding entry
    // 1001 drops the first.
    void keep(const QString &message, const QString &origin, int mode)
    {
        pending.push_back({message, origin, mode, QDateTime::currentDateTime()});
        while (pending.size() > size_t(DebugWidget::PendingEntryLimit))
            pending.pop_front();
    }
};

} // namespace

// The accessor returns null once the object has been destroyed at program exit, hence the null
// check after each call to it.
Q_GLOBAL_STATIC(DebugLogState, debugLogState)

DebugWidget::DebugWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    qRegisterMetaType<DebugWidget::AppendMode>("DebugWidget::AppendMode");

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DebugWidget"));
    resize(640, 480);

    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));

    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("pteLog"));
    QPalette palette = m_log->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Base, QColor(0, 0, 0));
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(69, 69, 69));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    m_log->setPalette(palette);
    QFont font = m_log->font();
    font.setFamily(QStringLiteral("Arial"));
    m_log->setFont(font);
    m_log->setTabChangesFocus(true);
    // Without this, the document would also keep an undo history of what is appended.
    m_log->setUndoRedoEnabled(false);
    m_log->setReadOnly(true);
    m_log->setTabStopDistance(40);
    m_log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   | Qt::LinksAccessibleByMouse);
    m_layout->addWidget(m_log);

    m_buttons = new QDialogButtonBox(this);
    // connectSlotsByName() finds on_dbbButtons_clicked() through this object name, so the two must
    // change together.
    m_buttons->setObjectName(QStringLiteral("dbbButtons"));
    m_buttons->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Close
                                  | QDialogButtonBox::Reset);
    m_layout->addWidget(m_buttons);

    m_toggleAction = new QAction(this);
    m_toggleAction->setCheckable(true);
    connect(m_toggleAction, &QAction::toggled, this, &DebugWidget::toggleAction_toggled);

    setWindowTitle(tr("Debug View"));
    m_toggleAction->setText(tr("Debug view visible"));

    // Must come after the children are created and named, as it connects only those it finds now.
    QMetaObject::connectSlotsByName(this);
}

// Other threads post while holding the mutex, so a post comes either before the pointer is
// cleared, and is discarded with the window, or finds null and queues its entry. A widget
// constructed directly was never registered and must leave the pointer alone.
DebugWidget::~DebugWidget()
{
    if (DebugLogState *state = debugLogState()) {
        QMutexLocker locker(&state->mutex);
        if (state->window == this)
            state->window = nullptr;
    }
}

DebugWidget *DebugWidget::instance(QWidget *parent)
{
    DebugLogState *state = debugLogState();
    if (!state)
        return nullptr;
    {
        QMutexLocker locker(&state->mutex);
        if (state->window)
            return state->window;
    }
    if (!isGuiThread() || creatingWindow)
        return nullptr;

    // Built without the lock held: building the form may itself log.
    creatingWindow = true;
    auto *window = new DebugWidget(parent);
    creatingWindow = false;

    std::deque<PendingEntry> pending;
    {
        // Publishing the window and taking the queue under one lock means that no entry is lost or
        // shown twice: a thread logging before this point is in the queue, one logging after it
        // posts to the window.
        QMutexLocker locker(&state->mutex);
        state->window = window;
        pending.swap(state->pending);
    }
    // Replayed without the lock, because appending may raise a message that needs it.
    for (const PendingEntry &entry : pending)
        window->appendEntry(entry.message, entry.origin, entry.mode, entry.time);
    return window;
}

void DebugWidget::log(const QString &message, const QString &origin, AppendMode mode)
{
    record(message, origin, mode, true);
}

void DebugWidget::note(const QString &message, const QString &origin, AppendMode mode)
{
    record(message, origin, mode, false);
}

void DebugWidget::record(const QString &message, const QString &origin, AppendMode mode,
                         bool makeWindow)
{
    DebugLogState *state = debugLogState();
    if (!state)
        return;

    // instance() locks the mutex itself and it is not recursive, so this branch must not hold it
    // when calling.
    if (isGuiThread()) {
        DebugWidget *window = nullptr;
        if (makeWindow) {
            window = instance(nullptr);
        } else {
            QMutexLocker locker(&state->mutex);
            window = state->window;
        }
        // The window lives in this thread: nobody else can destroy it meanwhile.
        if (window) {
            window->appendLog(message, origin, mode);
        } else {
            QMutexLocker locker(&state->mutex);
            state->keep(message, origin, mode);
        }
        return;
    }

    // Held until the call is posted, so that the destructor cannot finish in between.
    QMutexLocker locker(&state->mutex);
    if (state->window) {
        DebugWidget *window = state->window;
        QMetaObject::invokeMethod(
            window, [window, message, origin, mode] { window->appendLog(message, origin, mode); },
            Qt::QueuedConnection);
    } else {
        state->keep(message, origin, mode);
    }
}

// In the GUI thread even clearing or closing creates a missing window first: clearLog() then
// replays the queue into it and empties it. From another thread the action is dropped when there
// is no window.
void DebugWidget::invokeOnWindow(const std::function<void(DebugWidget *)> &action)
{
    DebugLogState *state = debugLogState();
    if (!state)
        return;
    if (isGuiThread()) {
        if (DebugWidget *window = instance(nullptr))
            action(window);
        return;
    }
    QMutexLocker locker(&state->mutex);
    if (DebugWidget *window = state->window)
        QMetaObject::invokeMethod(window, [window, action] { action(window); },
                                  Qt::QueuedConnection);
}

void DebugWidget::showWindow()
{
    invokeOnWindow([](DebugWidget *window) { window->show(); });
}

void DebugWidget::clearLog()
{
    invokeOnWindow([](DebugWidget *window) { window->clear(); });
}

void DebugWidget::closeWindow()
{
    invokeOnWindow([](DebugWidget *window) { window->close(); });
}

void DebugWidget::installMessageHandler(bool install)
{
    DebugLogState *state = debugLogState();
    if (!state)
        return;
    QMutexLocker locker(&state->mutex);
    qInstallMessageHandler(install ? debugMessageHandler : nullptr);
}

void DebugWidget::clear()
{
    m_log->clear();
}

void DebugWidget::appendLog(const QString &message, const QString &origin,
                            DebugWidget::AppendMode mode)
{
    appendEntry(message, origin, mode, QDateTime::currentDateTime());
}

void DebugWidget::appendLog(const QString &message, const QString &origin)
{
    appendLog(message, origin, PlainText);
}

void DebugWidget::appendEntry(const QString &message, const QString &origin, int mode,
                              const QDateTime &time)
{
    QString separator;
    if (mode == PlainText)
        separator = QStringLiteral("\n");
    else if (mode == Html)
        separator = QStringLiteral("<br />\n");

    // The four values go in with a single arg() call, so a "%1" inside a message stays as it is;
    // chained calls would replace it.
    const QString entry = QStringLiteral("*** %1: %2%3%4")
                              .arg(time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")), origin,
                                   separator, message);
    if (mode == PlainText)
        m_log->appendPlainText(entry);
    else if (mode == Html)
        m_log->appendHtml(entry);
}

void DebugWidget::saveLog()
{
    // The quoted letters are literal: 14:05:09 becomes 14h05m09s, without the colons that Windows
    // refuses in file names.
    const QString proposed = QStringLiteral("debug_log_%1.html")
                                 .arg(QDateTime::currentDateTime().toString(
                                     QStringLiteral("yyyy-MM-dd-hh'h'mm'm'ss's'")));
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Choose a file name for saving the log"),
        SystemUtil::dialogStartFolder(QString(), SystemUtil::DocumentsFolder) + proposed);
    // The path is empty when the dialog was cancelled.
    if (path.isEmpty())
        return;
    saveLogTo(path);
}

void DebugWidget::saveLogTo(const QString &path)
{
    const QString origin = QStringLiteral("DebugWidget");
    StoredFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        appendLog(QStringLiteral("Can't open file for writing '%1'").arg(path), origin);
        return;
    }
    // Taken before the outcome is logged, so the saved file does not contain its own success
    // entry.
    const QByteArray html = m_log->document()->toHtml(QByteArray()).toUtf8();
    // A short write skips commit() and is reported like a failed commit.
    if (file.write(html) != html.size() || !file.commit()) {
        appendLog(QStringLiteral("Can't write content in file '%1'").arg(path), origin);
        return;
    }
    appendLog(QStringLiteral("Log successfully save to '%1'").arg(path), origin);
}

// The comparison ends the loop with showEvent() and hideEvent(): they set the action after
// visibility has changed, so the resulting signal finds nothing to do.
void DebugWidget::toggleAction_toggled(bool checked)
{
    if (checked != isVisible())
        setVisible(checked);
}

void DebugWidget::on_dbbButtons_clicked(QAbstractButton *button)
{
    switch (m_buttons->standardButton(button)) {
    case QDialogButtonBox::Save:
        saveLog();
        break;
    case QDialogButtonBox::Close:
        close();
        break;
    case QDialogButtonBox::Reset:
        clear();
        break;
    default:
        break;
    }
}

// A plain QWidget, unlike a QDialog, does not close on Escape by itself.
void DebugWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
}

void DebugWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when the window is minimized or restored;
    // the action follows only showing and hiding by the program.
    if (!event->spontaneous())
        m_toggleAction->setChecked(true);
}

void DebugWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_toggleAction->setChecked(false);
}

void DebugWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Sent when a translator is installed or removed; the texts set in the constructor are
    // translated again.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Debug View"));
        m_toggleAction->setText(tr("Debug view visible"));
    }
}

void debugMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const char *origin = nullptr;
    switch (type) {
    case QtDebugMsg: origin = "QtDebug"; break;
    case QtWarningMsg: origin = "QtWarning"; break;
    case QtCriticalMsg: origin = "QtCritical"; break;
    case QtFatalMsg: origin = "QtFatal"; break;
    // Other types, such as QtInfoMsg, are neither logged nor printed.
    default: return;
    }

    // A message raised while logging goes to the standard error stream only.
    const bool logged = !insideMessageHandler;
    // The flag is per thread, so messages from other threads are still logged meanwhile. Without
    // it, a message raised while record() holds the mutex would lock it again and hang.
    if (logged) {
        insideMessageHandler = true;
        DebugWidget::note(message, QString::fromLatin1(origin), DebugWidget::PlainText);
        insideMessageHandler = false;
    }
    // Notes for developers stay in the log; what stops part of the program
    // (or all of it) reaches the console too.
    if (!logged || type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", origin, message.toLocal8Bit().constData());
        // abort() need not flush open streams, and a fatal message's log entry is lost with the
        // process.
        std::fflush(stderr);
    }
    if (type == QtFatalMsg)
        std::abort();
}
