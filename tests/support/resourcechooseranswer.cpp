/*
 * Looks every 10 ms at the active modal widget from a timer, which keeps firing inside the event
 * loop that a modal dialog runs, so the answer comes while the caller is still blocked.
 */
#include "resourcechooseranswer.h"

#include "editor/resources/resourcesmanagerdialog.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>
#include <QPushButton>

void ResourceChooserAnswer::next(Action action, bool dismissWarning)
{
    new ResourceChooserAnswer(std::move(action), dismissWarning);
}

ResourceChooserAnswer::ResourceChooserAnswer(Action action, bool dismissWarning)
    : mAction(std::move(action))
    , mDismissWarning(dismissWarning)
{
    connect(&mTimer, &QTimer::timeout, this, &ResourceChooserAnswer::poll);
    mTimer.start(10);
}

void ResourceChooserAnswer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    auto *box = mDismissWarning ? qobject_cast<StylizedMessageBox *>(modal) : nullptr;
    if (box) {
        if (QAbstractButton *ok = box->buttonBox()->button(QDialogButtonBox::Ok))
            ok->click();
        // The timer goes on: the chooser itself comes after this box.
        return;
    }
    auto *dialog = qobject_cast<ResourcesManagerDialog *>(modal);
    if (!dialog || !dialog->isVisible())
        return;
    // Stopped first, so that an event loop run by the action cannot poll again and run it twice.
    mTimer.stop();
    deleteLater();
    mAction(dialog);
}
