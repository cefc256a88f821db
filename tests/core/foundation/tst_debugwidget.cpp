/*
 * Exercises DebugWidget, a log window with a shared instance and static wrappers, from the GUI
 * thread, from worker threads and through Qt's message handler. Some tests build a window of their
 * own on the stack, while others use the shared one and so clear, hide or delete it to leave a
 * known state for the next test. Text is read back through child widgets found by object name and
 * matched against a timestamped entry pattern. Entries logged while no shared window exists are
 * expected to wait until the GUI thread asks for one, so several tests delete it first.
 */
#include "core/foundation/debugwidget.h"

#include "support/testprogram.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

QPlainTextEdit *logView(DebugWidget *window)
{
    return window->findChild<QPlainTextEdit *>(QStringLiteral("pteLog"));
}

QString logText(DebugWidget *window)
{
    return logView(window)->toPlainText();
}

// Gives null when the box lacks that standard button, which is what the form test checks for.
QAbstractButton *button(DebugWidget *window, QDialogButtonBox::StandardButton which)
{
    return window->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(which);
}

// Blocks the caller until the work is done, for at most ten seconds. The GUI event loop does not
// run meanwhile, so anything the worker queues for the GUI thread arrives only after this returns.
void runInWorker(const std::function<void()> &work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    QVERIFY(worker->wait(10000));
}

// Answers the next modal file dialog: with path, or cancels it when empty.
void answerFileDialog(const QString &path, bool *seen)
{
    // Must be armed before the dialog is opened: the zero timer fires inside the dialog's own
    // event loop, while the call that opened it is still blocked. The retry covers the dialog not
    // yet being the active modal widget.
    QTimer::singleShot(0, [path, seen] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        *seen = true;
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            // QFileDialog::accept is protected but is a slot, so it can be reached by name through
            // the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
}

// Start of an entry up to its origin: three literal stars, then date and time. Digits are checked
// by count alone, so a time of 99:99:99 would match too.
const QString EntryHead = QStringLiteral("\\*\\*\\* \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d: ");

} // namespace

// Qt Test runs the private slots in declaration order after initTestCase, and order matters here:
// the first test needs a process without a shared window, and later ones inherit whatever state
// that window was left in.
class tst_DebugWidget : public QObject
{
    Q_OBJECT

private:
    // The handler in place when the tests start. Each test that installs the DebugWidget handler
    // puts this one back.
    QtMessageHandler m_testHandler = nullptr;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Installing a handler is the way to learn the current one, since the call returns its
        // predecessor. Null selects Qt's default for a moment, and the next line restores what was
        // there.
        m_testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(m_testHandler);
    }

    // Runs first, while no window exists anywhere in the process.
    void workerLogBeforeAnyWindowIsKept()
    {
        // Off the GUI thread and with no window, instance() gives null, and neither log() nor
        // showWindow() may create one.
        runInWorker([] {
            QVERIFY(DebugWidget::instance() == nullptr);
            DebugWidget::log(QStringLiteral("early message"), QStringLiteral("Worker"));
            DebugWidget::showWindow();
        });
        // no window came into being outside the GUI thread
        QVERIFY(QApplication::topLevelWidgets().isEmpty());

        // The first call on the GUI thread makes the window, and the entry kept from the worker is
        // already in it without the event loop having run. The second call must return the same
        // object.
        DebugWidget *window = DebugWidget::instance();
        QVERIFY(window);
        QCOMPARE(window->thread(), QThread::currentThread());
        QCOMPARE(DebugWidget::instance(), window);
        QVERIFY(QRegularExpression(QStringLiteral("^") + EntryHead + QStringLiteral("Worker\nearly message$"))
                    .match(logText(window)).hasMatch());
        window->clear();
    }

    void form()
    {
        DebugWidget *window = DebugWidget::instance();
        QCOMPARE(window->objectName(), QStringLiteral("DebugWidget"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Debug View"));
        QVERIFY(window->windowFlags() & Qt::Tool);
        QVERIFY(logView(window)->isReadOnly());
        QCOMPARE(logView(window)->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::black));
        QCOMPARE(logView(window)->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
        QVERIFY(button(window, QDialogButtonBox::Save));
        QVERIFY(button(window, QDialogButtonBox::Close));
        QVERIFY(button(window, QDialogButtonBox::Reset));
        QVERIFY(window->toggleAction()->isCheckable());
        QCOMPARE(window->toggleAction()->text(), QStringLiteral("Debug view visible"));
    }

    void appendLog_data()
    {
        // The mode travels as an int so that a row can also carry a value outside the enum.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("pattern");

        QTest::newRow("plain text") << int(DebugWidget::PlainText) << QStringLiteral("A")
                                    << QStringLiteral("^") + EntryHead + QStringLiteral("A\nb$");
        QTest::newRow("plain text keeps markup")
            << int(DebugWidget::PlainText) << QStringLiteral("<i>A</i>")
            << QStringLiteral("^") + EntryHead + QStringLiteral("<i>A</i>\nb$");
        // The same origin as the row above, but here the tags are interpreted, so the plain text
        // shows only A.
        QTest::newRow("html") << int(DebugWidget::Html) << QStringLiteral("<i>A</i>")
                              << QStringLiteral("^") + EntryHead + QStringLiteral("A\nb$");
        // The pattern matches only an empty log: an unknown mode adds nothing, not even the entry
        // head.
        QTest::newRow("unknown mode") << 2 << QStringLiteral("A") << QStringLiteral("^$");
    }

    void appendLog()
    {
        QFETCH(int, mode);
        QFETCH(QString, origin);
        QFETCH(QString, pattern);
        DebugWidget window;
        window.appendLog(QStringLiteral("b"), origin, DebugWidget::AppendMode(mode));
        const QString text = logText(&window);
        QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(text));
    }

    void twoArgumentAppendIsPlainText()
    {
        DebugWidget window;
        window.appendLog(QStringLiteral("<b>b</b>"), QStringLiteral("A"));
        QVERIFY(QRegularExpression(QStringLiteral("^") + EntryHead + QStringLiteral("A\n<b>b</b>$"))
                    .match(logText(&window)).hasMatch());
    }

    void escapeClosesWithoutModifier()
    {
        DebugWidget window;
        window.show();
        // Escape with Shift held must leave the window open. This is tried first, because the
        // plain key hides it.
        QTest::keyClick(&window, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void toggleActionFollowsVisibility()
    {
        DebugWidget window;
        QAction *action = window.toggleAction();
        window.show();
        QVERIFY(action->isChecked());
        window.hide();
        QVERIFY(!action->isChecked());
        // So far the action followed the window; from here the action drives it.
        action->setChecked(true);
        QVERIFY(window.isVisible());
        action->setChecked(false);
        QVERIFY(!window.isVisible());

        QSignalSpy toggled(action, &QAction::toggled);
        action->setChecked(false); // already in that state
        QCOMPARE(toggled.count(), 0);
        QVERIFY(!window.isVisible());
    }

    void buttons()
    {
        DebugWidget window;
        window.show();
        window.appendLog(QStringLiteral("x"), QStringLiteral("y"));
        QTest::mouseClick(button(&window, QDialogButtonBox::Reset), Qt::LeftButton);
        QVERIFY(logText(&window).isEmpty());

        // Proves that a dialog really opened. Without it the check for an empty log would also
        // pass if the button did nothing.
        bool dialogSeen = false;
        answerFileDialog(QString(), &dialogSeen);
        QTest::mouseClick(button(&window, QDialogButtonBox::Save), Qt::LeftButton);
        QVERIFY(dialogSeen);
        QVERIFY(logText(&window).isEmpty()); // cancelled: nothing happened

        QTest::mouseClick(button(&window, QDialogButtonBox::Close), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void saveThroughTheDialog()
    {
        DebugWidget window;
        // Holds a non-ASCII letter, an ampersand and angle brackets, so the saved file shows both
        // its encoding and its escaping.
        window.appendLog(QStringLiteral("café & <tags>"), QStringLiteral("Origin"));
        const QString path = m_dir.filePath(QStringLiteral("saved-log.html"));
        bool dialogSeen = false;
        answerFileDialog(path, &dialogSeen);
        window.saveLog();
        QVERIFY(dialogSeen);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QLatin1String("<html>")));
        QVERIFY(html.contains(QStringLiteral("café &amp; &lt;tags&gt;")));
        // The report is an entry of its own after the first one, hence the check on the end of the
        // text only.
        QVERIFY(logText(&window).endsWith(QStringLiteral("DebugWidget\nLog successfully save to '%1'").arg(path)));
    }

    void saveToUnopenablePath()
    {
        DebugWidget window;
        // Opening a file does not create missing folders, so the save has to fail.
        const QString path = m_dir.filePath(QStringLiteral("no-such-folder/log.html"));
        window.saveLogTo(path);
        QVERIFY(!QFile::exists(path));
        // The path is escaped because characters such as the dot in log.html have a meaning in a
        // pattern. Anchors at both ends make the failure report the sole entry.
        QVERIFY(QRegularExpression(QStringLiteral("^") + EntryHead
                                   + QStringLiteral("DebugWidget\nCan't open file for writing '")
                                   + QRegularExpression::escape(path) + QStringLiteral("'$"))
                    .match(logText(&window)).hasMatch());
    }

    void staticWrappersReachTheWindow()
    {
        DebugWidget *window = DebugWidget::instance();
        DebugWidget::log(QStringLiteral("entry"), QStringLiteral("Here"));
        QVERIFY(logText(window).contains(QLatin1String("Here\nentry")));
        DebugWidget::showWindow();
        QVERIFY(window->isVisible());
        DebugWidget::clearLog();
        QVERIFY(logText(window).isEmpty());
        DebugWidget::closeWindow();
        QVERIFY(!window->isVisible());
    }

    void logFromWorkerThreads()
    {
        DebugWidget *window = DebugWidget::instance();
        window->clear();
        std::vector<std::unique_ptr<QThread>> workers;
        for (int w = 0; w < 4; ++w) {
            workers.emplace_back(QThread::create([w] {
                for (int i = 0; i < 25; ++i)
                    DebugWidget::log(QStringLiteral("w%1-%2").arg(w).arg(i), QStringLiteral("Worker"));
                DebugWidget::showWindow();
            }));
        }
        for (auto &worker : workers)
            worker->start();
        for (auto &worker : workers)
            QVERIFY(worker->wait(10000));
        // Four workers with 25 entries each make 100. The origin line is counted, as the messages
        // start with a small w and cannot match it. Retrying runs the event loop, so entries still
        // on their way can land.
        QTRY_COMPARE(logText(window).count(QStringLiteral("Worker\n")), 100);
        QVERIFY(logText(window).contains(QLatin1String("Worker\nw3-24")));
        QTRY_VERIFY(window->isVisible());
        window->hide();
        window->clear();
    }

    void messageHandlerRoutesQtMessages()
    {
        DebugWidget *window = DebugWidget::instance();
        window->clear();
        DebugWidget::installMessageHandler(true);
        qDebug("debug %d", 1);
        runInWorker([] { qWarning("warning from %s", "worker"); });
        // The message type's name serves as the origin, and the printf-style arguments are already
        // filled in.
        QTRY_VERIFY(logText(window).contains(QLatin1String("QtWarning\nwarning from worker")));
        qInstallMessageHandler(m_testHandler);
        QVERIFY(logText(window).contains(QLatin1String("QtDebug\ndebug 1")));
        window->clear();
    }

    // What the standard error stream receives while the handler is in: the
    // process's descriptor 2 goes to a file meanwhile.
    void onlyStoppingMessagesReachTheConsole()
    {
        DebugWidget *window = DebugWidget::instance();
        window->clear();
        const QString path = m_dir.filePath(QStringLiteral("stderr.txt"));
        // Empties the buffer before the switch, so earlier output does not end up in the file.
        std::fflush(stderr);
        // Keeps a copy of the real standard error, needed to put descriptor 2 back. Between the
        // switch and that point this method makes no check of its own, since a failing one would
        // return with the output still redirected.
        const int saved = ::dup(2);
        QVERIFY(saved >= 0);
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(file >= 0);
        ::dup2(file, 2);
        ::close(file);
        DebugWidget::installMessageHandler(true);
        qDebug("note for developers");
        qWarning("warning for developers");
        runInWorker([] { qWarning("warning from a worker"); });
        qCritical("the page could not be written");
        qInstallMessageHandler(m_testHandler);
        // Buffered output has to reach the file before descriptor 2 is restored.
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);

        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // An exact comparison: the critical message is there once, and the debug and warning
        // messages, from either thread, are absent.
        QCOMPARE(written.readAll(), QByteArray("QtCritical: the page could not be written\n"));
        QTRY_VERIFY(logText(window).contains(QLatin1String("QtWarning\nwarning from a worker")));
        // Staying off the console must not keep a message out of the window, and the critical one
        // goes to both.
        for (const char *entry : {"QtDebug\nnote for developers", "QtWarning\nwarning for developers",
                                  "QtCritical\nthe page could not be written"})
            QVERIFY2(logText(window).contains(QLatin1String(entry)), entry);
        window->clear();
    }

    // Qt speaks before widgets can be made (while the application object
    // is built): its messages wait for the window instead of making one.
    void messagesMakeNoWindow()
    {
        // With the shared window gone, the next instance() call on the GUI thread builds a new
        // one, which recreates the state at program start.
        delete DebugWidget::instance();
        DebugWidget::installMessageHandler(true);
        qWarning("said before any window");
        qInstallMessageHandler(m_testHandler);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        DebugWidget *window = DebugWidget::instance();
        QVERIFY(logText(window).contains(QLatin1String("QtWarning\nsaid before any window")));
        window->clear();
    }

    void messageRaisedWhileLoggingDoesNotHang()
    {
        DebugWidget *window = DebugWidget::instance();
        window->clear();
        int warnings = 0;
        // textChanged is emitted during the append, so the warning enters the message handler
        // while an entry is still being written. If each such warning were logged straight away,
        // it would change the text and raise the next one without end.
        const auto connection = connect(logView(window), &QPlainTextEdit::textChanged, this, [&] {
            ++warnings;
            qWarning("raised while logging");
        });
        DebugWidget::installMessageHandler(true);
        qDebug("outer");
        runInWorker([] { qDebug("outer from worker"); });
        QTRY_VERIFY(logText(window).contains(QLatin1String("outer from worker")));
        qInstallMessageHandler(m_testHandler);
        // The lambda refers to a local counter and reacts to every text change, so it must be gone
        // before the clear below and before this method returns.
        disconnect(connection);
        QVERIFY(logText(window).contains(QLatin1String("QtDebug\nouter")));
        // A ceiling, not an exact count, so one entry may change the text more than once.
        QVERIFY(warnings < 10);
        window->clear();
    }

    void workerLogAfterTheWindowIsGone()
    {
        delete DebugWidget::instance();
        runInWorker([] {
            // A deleted window must look to a worker just like one that was never made.
            QVERIFY(DebugWidget::instance() == nullptr);
            DebugWidget::log(QStringLiteral("while gone"), QStringLiteral("Worker"));
        });
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        DebugWidget *window = DebugWidget::instance();
        QVERIFY(logText(window).contains(QLatin1String("Worker\nwhile gone")));
    }

    void keptEntriesAreBounded()
    {
        delete DebugWidget::instance();
        runInWorker([] {
            // Ten more than the limit, so n0 to n9 are dropped as the oldest and n10 is the first
            // one kept.
            for (int i = 0; i < DebugWidget::PendingEntryLimit + 10; ++i)
                DebugWidget::log(QStringLiteral("n%1").arg(i), QStringLiteral("W"));
        });
        DebugWidget *window = DebugWidget::instance();
        const QString text = logText(window);
        QCOMPARE(text.count(QStringLiteral("W\nn")), DebugWidget::PendingEntryLimit);
        // The closing line break keeps n9 from matching the start of entries such as n90.
        QVERIFY(!text.contains(QLatin1String("W\nn9\n")));
        QVERIFY(text.contains(QLatin1String("W\nn10\n")));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QUILLORA_TEST_MAIN(tst_DebugWidget)
#include "tst_debugwidget.moc"
