/*
 * Drives the modal wait dialog from outside: the tests set text and movies through its public
 * calls, then find its two labels by object name and compare what they show. Each test builds its
 * own dialog, so no state passes from one to the next. The movie tests centre on ownership: the
 * default movie is a child of the dialog and is reused, while a movie handed in by the caller
 * stays with the caller.
 */
#include "generation/uiwaitdialog.h"

#include "support/testprogram.h"

#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QtTest>

namespace {

QLabel *textLabel(const UIWaitDialog &dialog)
{
    // The label is found by object name, so renaming it makes this return null, and tests that
    // dereference the result would crash rather than fail.
    return dialog.findChild<QLabel *>(QStringLiteral("lText"));
}

QLabel *movieLabel(const UIWaitDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("lMovie"));
}

} // namespace

class TestUIWaitDialog : public QObject
{
    Q_OBJECT

private slots:
    void builtHiddenAndStill_data();
    void builtHiddenAndStill();
    void isTheModalWindowWhileShown();
    void defaultMovieIsMadeOnce();
    void anotherMovieReplacesTheDefault();
    void slotsAreTheThreeSetters();
};

void TestUIWaitDialog::builtHiddenAndStill_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("message") << QStringLiteral("Generating the site, please wait...");
}

void TestUIWaitDialog::builtHiddenAndStill()
{
    QFETCH(QString, text);
    QWidget owner;
    UIWaitDialog dialog(text, &owner);

    QCOMPARE(dialog.objectName(), QStringLiteral("UIWaitDialog"));
    QCOMPARE(dialog.size(), QSize(261, 54));
    QCOMPARE(dialog.windowTitle(), QString());
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.parentWidget(), &owner);
    QVERIFY(!dialog.isVisible());

    // The text is the given one, nothing of the form's; no animation yet.
    QCOMPARE(textLabel(dialog)->text(), text);
    QVERIFY(!movieLabel(dialog)->movie());
    // ReturnByValue selects the overload that returns a QPixmap object, so there is no pointer to
    // test first.
    QVERIFY(movieLabel(dialog)->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(dialog.findChildren<QMovie *>().isEmpty());

    dialog.setText(QStringLiteral("Almost done"));
    QCOMPARE(textLabel(dialog)->text(), QStringLiteral("Almost done"));
}

void TestUIWaitDialog::isTheModalWindowWhileShown()
{
    {
        // The inner block ends the dialog's life before the last check, which expects its
        // destruction to end the modal state as well.
        UIWaitDialog dialog(QStringLiteral("Working"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestUIWaitDialog::defaultMovieIsMadeOnce()
{
    UIWaitDialog dialog(QStringLiteral("Working"));
    dialog.setDefaultMovie();
    dialog.setDefaultMovie();

    // Counting children catches a second movie parented to the dialog even if no label shows it.
    const QList<QMovie *> movies = dialog.findChildren<QMovie *>();
    QCOMPARE(movies.size(), 1);
    QMovie *movie = movies.first();
    QCOMPARE(movie->fileName(), QStringLiteral(":/images/loading.gif"));
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(movieLabel(dialog)->movie(), movie);
}

void TestUIWaitDialog::anotherMovieReplacesTheDefault()
{
    // Declared outside the block because QPointer turns null when its object is deleted, which is
    // how the last check sees that the movie died with the dialog.
    QPointer<QMovie> own;
    {
        UIWaitDialog dialog(QStringLiteral("Working"));
        dialog.setDefaultMovie();
        own = dialog.findChild<QMovie *>();

        auto *other = new QMovie(QStringLiteral(":/images/actions/loading.gif"));
        dialog.setMovie(other);
        QCOMPARE(movieLabel(dialog)->movie(), other);
        QVERIFY(own);
        QCOMPARE(own->parent(), &dialog);

        // The caller's movie stays the caller's: gone, it leaves the label empty.
        delete other;
        QCOMPARE(movieLabel(dialog)->movie(), nullptr);

        // Going back to the default must reuse the first movie: the same pointer on the label and
        // still one movie child.
        dialog.setDefaultMovie();
        QCOMPARE(movieLabel(dialog)->movie(), own.data());
        QCOMPARE(dialog.findChildren<QMovie *>().size(), 1);

        dialog.setMovie(nullptr);
        QCOMPARE(movieLabel(dialog)->movie(), nullptr);
    }
    // Freed with the dialog.
    QVERIFY(!own);
}

void TestUIWaitDialog::slotsAreTheThreeSetters()
{
    const QMetaObject &meta = UIWaitDialog::staticMetaObject;
    QStringList slotSignatures;
    // Starting at methodOffset leaves out the methods inherited from the base classes.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Slot)
            slotSignatures.append(QString::fromLatin1(method.methodSignature()));
    }
    // Sorting makes the order of declaration irrelevant. The signatures are in Qt's normalized
    // form, where a const QString & parameter reads as QString.
    slotSignatures.sort();
    QCOMPARE(slotSignatures, (QStringList{QStringLiteral("setDefaultMovie()"),
                                          QStringLiteral("setMovie(QMovie*)"),
                                          QStringLiteral("setText(QString)")}));
}

QUILLORA_TEST_MAIN(TestUIWaitDialog)
#include "tst_uiwaitdialog.moc"
