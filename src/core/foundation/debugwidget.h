#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;
class QDateTime;
class QDialogButtonBox;
class QPlainTextEdit;
class QVBoxLayout;

// The application's debug log: one tool window per process showing
// time-stamped entries. Entries may come from any thread through log(); the
// window itself is only ever created in the GUI thread, and entries logged
// while it does not exist are kept (a bounded number) until it does.
class DebugWidget : public QWidget
{
    Q_OBJECT

public:
    enum AppendMode { PlainText = 0, Html = 1 };
    Q_ENUM(AppendMode)

    explicit DebugWidget(QWidget *parent = nullptr);
    ~DebugWidget() override;

    QAction *toggleAction() const { return m_toggleAction; }

    // The window, created with parent when there is none and the caller is
    // the GUI thread; null from another thread while no window exists.
    static DebugWidget *instance(QWidget *parent = nullptr);

    static void log(const QString &message, const QString &origin, AppendMode mode = PlainText);
    // As log(), but never makes the window: while none exists the entry is
    // kept for it. Qt's messages come this way, also from the start of the
    // program, before widgets can be made.
    static void note(const QString &message, const QString &origin, AppendMode mode = PlainText);
    static void showWindow();
    static void clearLog();
    static void closeWindow();

    // Routes Qt's messages into the log (critical and fatal ones on to the
    // standard error stream too), or restores Qt's default output.
    static void installMessageHandler(bool install);

    // Writes the log as HTML to path and logs the outcome.
    void saveLogTo(const QString &path);

    // How many entries are kept while no window exists.
    static constexpr int PendingEntryLimit = 1000;

public slots:
    void clear();
    void saveLog();
    void appendLog(const QString &message, const QString &origin, DebugWidget::AppendMode mode);
    void appendLog(const QString &message, const QString &origin);
    void toggleAction_toggled(bool checked);
    void on_dbbButtons_clicked(QAbstractButton *button);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static void record(const QString &message, const QString &origin, AppendMode mode,
                       bool makeWindow);
    void appendEntry(const QString &message, const QString &origin, int mode,
                     const QDateTime &time);
    // Runs action on the window: at once in the GUI thread (making the
    // window), else queued to it while it exists.
    static void invokeOnWindow(const std::function<void(DebugWidget *)> &action);

    QVBoxLayout *m_layout = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QAction *m_toggleAction = nullptr;
};

void debugMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
